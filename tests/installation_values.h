// What every start leaves in the registry about the installed program.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "base/registry_access.h"

inline void ExpectInstallationValues(const std::string& version, const std::string& build) {
    const std::string key = "HKEY_CURRENT_USER\\SOFTWARE\\VYR Zevarev\\System";
    EXPECT_EQ(vyr::ResultText(vyr::RegReadValue(key, "APP_PATH")), "C:\\Program Files\\VYR Zevarev\\VYRZevarev.exe");
    EXPECT_EQ(vyr::ResultText(vyr::RegReadValue(key, "APP_VER")), version);
    EXPECT_EQ(vyr::ResultText(vyr::RegReadValue(key, "APP_BUILD")), build);
}
