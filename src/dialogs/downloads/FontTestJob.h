#pragma once
// The job that prints a test text with a stored font, in the printer's
// command language. A job is refused, with the characters that would end its
// command, when the text (or, in TSPL, the font name) holds one of them.
#include "Bytes.h"

#include <QString>

struct FontTestRequest {
    // Models whose job follows the printer's command set (key 312) rather
    // than its command language; they name memories "R:"/"E:".
    bool byCommandSet = false;
    int commandSet = 0; // key 312: 0 ZPL, 1 CPCL, 2 ESC/POS, any other nothing
    int protocol = 0;   // the command language: 0 ESC/POS, 1 TSPL, 3 CPCL, 4 ZPL
    QString fontName;   // without memory prefix
    bool ram = false;
    QString text;  // as typed, lines separated by "\n"
    QString width; // label size of TSPL, as typed; empty counts as 10
    QString height;
    bool utf8 = false; // else the system's ANSI code page
};

struct FontTestJob {
    BArr bytes;      // empty when there is nothing to send
    QString refused; // the characters the job cannot carry, when it was refused
};

FontTestJob BuildFontTestJob(const FontTestRequest& request);
