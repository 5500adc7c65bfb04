// The computer beep on Windows: the system's OK sound. MessageBeep queues the sound and returns, and it
// falls back by itself (the default sound, then the speaker's beep), so the tone always "opens".

#include <windows.h>

#include "os/computer_beep.h"

ComputerBeep::ComputerBeep(std::string /*pcmName: an ALSA device, none here*/)
    : ComputerBeep([]() -> std::function<void()> { return [] { MessageBeep(MB_OK); }; }) {}
