// The faces the program carries inside its .exe, for a Windows that lacks the faces it
// asks for: cut-down TrueType files, registered for this process alone. The build writes
// the table (carried_faces.cpp.in), with the files it embeds.
#pragma once

#include <span>
#include <string_view>

namespace platform::win32 {

struct CarriedFace {
    std::string_view substitute;  // the installed family it stands for, as the aliases name it
    const wchar_t* family;        // its own family name, by which GDI finds it once registered
    std::span<const unsigned char> file;
};

std::span<const CarriedFace> carriedFaces();

// Registers every carried face with GDI, once; later calls do nothing.
void registerCarriedFaces();

}  // namespace platform::win32
