// Writes the terms of use for the licence page of the Windows setup, exactly as the terms window
// shows them: its texts in reading order, a blank line between two. A Unicode NSIS setup reads a
// plain text file as UTF-16LE with a byte order mark, with Windows line ends. The build runs it
// on the build machine, also when it builds for Windows, so it needs nothing but the standard
// library and the core's Qt-free texts.
#include "Texte.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// UTF-8 to UTF-16 code units. The texts are the program's own and valid UTF-8.
std::u16string utf16(std::string_view text) {
    std::u16string aus;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int folgebytes = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t zeichen = folgebytes == 0   ? b
                           : folgebytes == 1 ? b & 0x1Fu
                           : folgebytes == 2 ? b & 0x0Fu
                                             : b & 0x07u;
        for (int k = 1; k <= folgebytes && i + k < text.size(); ++k)
            zeichen = (zeichen << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        i += static_cast<std::size_t>(folgebytes) + 1;
        if (zeichen >= 0x10000) {
            zeichen -= 0x10000;
            aus += static_cast<char16_t>(0xD800 + (zeichen >> 10));
            aus += static_cast<char16_t>(0xDC00 + (zeichen & 0x3FF));
        } else {
            aus += static_cast<char16_t>(zeichen);
        }
    }
    return aus;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::u16string text = u"\uFEFF";
    for (std::size_t i = 0; i < taxelwert::texte::Bedingungen.size(); ++i) {
        if (i > 0)
            text += u"\r\n\r\n";
        text += utf16(taxelwert::texte::Bedingungen[i]);
    }
    std::string bytes;
    for (char16_t einheit : text) {
        bytes += static_cast<char>(einheit & 0xFF);
        bytes += static_cast<char>(einheit >> 8);
    }
    std::ofstream datei(argv[1], std::ios::binary | std::ios::trunc);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    datei.close();
    if (!datei) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
