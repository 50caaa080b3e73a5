#pragma once

#include "platform/services/UrlOpener.hpp"

#include <memory>
#include <string>

namespace platform {

// Opens addresses with the desktop's own opener program, which hands each to the browser or the mail
// program the user chose. The program gets the address as its one argument, never through a shell,
// and its end is awaited on a thread of its own, so the loop goes on meanwhile: exit status 0 is an
// address opened; any other end (no browser or mail program set up, a program that failed) is not,
// nor is a program that cannot be started (none of that name on PATH, a file that is not executable).
// Each failure is written to the trace.
//
// Destroying the opener leaves the programs it started running (a browser may be one of them); their
// ends are heard no more. The runtime must outlive the opener.
class DesktopUrlOpener final : public UrlOpener {
public:
    static constexpr const char* DESKTOP_OPENER = "xdg-open";

    // program: a name looked up on PATH, or a path to the program.
    explicit DesktopUrlOpener(std::string program = DESKTOP_OPENER);
    ~DesktopUrlOpener() override;

protected:
    void openAddress(const std::string& address, Outcome outcome) override;

private:
    struct Hearing;
    std::string _program;
    std::shared_ptr<Hearing> _hearing;
};

}  // namespace platform
