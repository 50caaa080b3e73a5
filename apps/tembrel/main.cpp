// The application's entry. It starts the Qt runtime and shows what the system can do so far.
#include "framework/gui/messagepopup/MessagePopUp.hpp"
#include "platform/qt/QtRuntime.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    platform::QtRuntime runtime(argc, argv);
    std::printf("Tembrel v1.4.1\n%s", MessagePopUp::toString().c_str());
    runtime.post([&runtime] { runtime.quit(0); });
    return runtime.exec();
}
