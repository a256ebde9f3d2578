// The permission table of our command library: any bytes as the table file,
// read for a model. Every value kept belongs to a ten-digit number.
#include "PermissionTable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const QString model = QString::fromUtf8(data.ConsumeRandomLengthString(16));
    const std::string rest = data.ConsumeRemainingBytesAsString();
    const QByteArray content(rest.data(), static_cast<qsizetype>(rest.size()));
    const zandevor::PermissionValues values = zandevor::ParsePermissions(content, model);
    if (model.isEmpty() && !values.isEmpty())
        std::abort();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (it.key().size() != 10)
            std::abort();
        for (QChar c : it.key())
            if (c < u'0' || c > u'9')
                std::abort();
    }
    return 0;
}
