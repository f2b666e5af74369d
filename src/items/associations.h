// Read-only lookups in the registry's file associations: the icon of a document type and the
// programs that open web and mail links.
#pragma once
#include <cstdint>
#include <string>

namespace vyr {

// The icon of the documents with this extension (".txt", with its dot): the "DefaultIcon" of its
// class, else that of its program identifier, else the program of its open command at index 0.
// Leaves both outputs untouched when the registry names no icon.
void LookUpAssociatedIcon(const std::string& extension, std::string& iconFile, std::int32_t& iconIndex);

// The default value of the key, trimmed; empty when it cannot be read.
std::string DefaultValue(const std::string& keyPath);

constexpr int kDefaultBrowser = 0;
constexpr int kDefaultMailer = 1;
// The program file of the default web browser (0) or mail program (1), normalised whether or not
// it exists; empty when no open command is registered.
std::string GetDefaultClient(int client);

// The program named at the start of an open command: up to and including ".exe", a leading quote
// removed, normalised.
std::string ProgramOfCommand(const std::string& command);

}  // namespace vyr
