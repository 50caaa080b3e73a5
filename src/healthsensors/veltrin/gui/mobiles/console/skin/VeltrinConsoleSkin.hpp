#pragma once

namespace platform {
class SkinLibrary;
}

// The watch-like console's own artwork, drawn in code in the console's colours (0x33B5E5 on dark):
//   consoleBackground   the screen behind the console, centred on its origin (320 x 480)
//   ConsoleBase         the round console body, centred on its origin, leaving the graph, value,
//                       heart and message places clear
//   TimeBar             clip of 61 frames: frame n shows the share (n - 1) / 60 of the run as an arc
//   StartStopButtonActive, StartStopButtonInactive   the round start button, centred
//   MessageFrame        the frame of the main message line, centred
//   Heart               a heart centred on its origin, in white (it is tinted and scaled about it)
//   GraphCursor         a 10 x 10 dot with its origin at the top left
//   WarningSymbol       an 18-pixel warning triangle
//   PulseBeat           a 70 ms decaying 1 kHz beep, synthesised
class VeltrinConsoleSkin {
public:
    VeltrinConsoleSkin() = delete;
    static void registerIn(platform::SkinLibrary& library);
};
