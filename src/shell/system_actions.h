// The program's reach into the system: for now the log-on "Run" entry.
#pragma once

namespace vyr {

// Puts the program's log-on "Run" value in place (true) or takes it away (false): 1 when the
// value names this program afterwards, else 0. A value naming another program is left alone.
int SetAutoRun(bool enable);

}  // namespace vyr
