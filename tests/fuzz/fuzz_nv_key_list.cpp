// The printer's list of stored-graphics key codes: any answer gives either a
// free two-digit code that the answer does not list, or nothing when all are taken.
#include "ImageConvert.h"

#include <QSet>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const BArr answer(bytes, bytes + size);
    const QString key = GetNextFreeNvKey(answer);
    QSet<QString> listed;
    for (std::size_t i = 0; i + 1 < answer.size() && answer[i] != 0; i += 2)
        listed.insert(QString(QChar(answer[i])) + QChar(answer[i + 1]));
    if (key.isEmpty()) {
        for (int code = 0; code < 100; ++code)
            if (!listed.contains(QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'))))
                std::abort();
        return 0;
    }
    if (key.size() != 2 || !key[0].isDigit() || !key[1].isDigit() || listed.contains(key))
        std::abort();
    return 0;
}
