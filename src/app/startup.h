// SPDX-License-Identifier: GPL-3.0-or-later
// What start-up does before and while the application object is made: the standard
// descriptors, the checked output of --help and --version, and a window system that cannot
// be reached. No window logic here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace obrylan {

// Every one of the descriptors 0, 1 and 2 that is closed is opened on /dev/null, so that no
// connection or file the program opens later can take its number (a closed standard error
// taken by the X connection would turn the first warning into protocol garbage). They are
// opened against their direction, as the GNU tools do: writing to a standard output that was
// closed still fails, and --help can tell.
void OpenStandardDescriptors();

// Writes the text to standard output and makes sure it arrived (written, flushed, no error).
// Otherwise names the failure in one line on standard error and returns false.
bool WriteStandardOutput(std::string_view text);

// Qt's platform name as the command line or QT_QPA_PLATFORM asks for it ("" when neither).
std::string RequestedPlatform(int argc, char *argv[]);

// The one line that says why the window system could not be reached, from the platform
// asked for, the DISPLAY variable (nullptr when unset) and Qt's own messages of the failed
// start (Qt's words are read, never shown).
std::string WindowSystemFailure(std::string_view platform, const char *display,
                                const std::vector<std::string> &qtMessages);

// The line for a platform that started but offers no screen.
std::string NoScreenFailure(std::string_view platform);

// The one line that refuses QT_SCALE_FACTOR's `value` (nullptr when unset): a scale that is
// no number, not finite, zero or negative, at which Qt would start a process that never
// shows a window. Empty when the value is usable or empty.
std::string ScaleFactorFailure(const char *value);

// Lives while the application object is made. Qt's messages are held back meanwhile; if Qt
// gives up on the window system (a fatal message, then an abort and a core dump), the one
// line of WindowSystemFailure goes to standard error instead and the program ends at once
// with status 1. Once the object exists, release() hands the held messages on as usual; a
// platform that started without any screen (a framebuffer that is not there) would abort at
// the first window, so release() then writes the one line instead and returns false. From
// then on, the X connection's loss (Qt's English line, then its exit) is one line of our own
// and status 1.
class WindowSystemGuard
{
public:
    WindowSystemGuard(int argc, char *argv[]);
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard &) = delete;
    WindowSystemGuard &operator=(const WindowSystemGuard &) = delete;

    bool release();
};

} // namespace obrylan
