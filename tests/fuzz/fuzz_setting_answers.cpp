// The printer's answer to the shaping-mode query, of any length and content:
// a mode is named only by a first byte 0 to 3 or the digit "0" to "3", and
// nothing else is read.
#include "FormSetArabic.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const BArr answer(bytes, bytes + size);
    const std::optional<int> mode = ArabicModeFromAnswer(answer);
    if (!mode)
        return 0;
    if (*mode < 0 || *mode >= T_frmSetArabic::kModes || size == 0)
        std::abort();
    if (answer[0] != *mode && answer[0] != '0' + *mode)
        std::abort();
    return 0;
}
