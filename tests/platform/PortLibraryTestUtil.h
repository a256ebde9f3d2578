#pragma once
// A port library instance with one printer object, for the transport tests.
#include "PortLibrary.h"
#include "PortResult.h"

#include <gtest/gtest.h>

#include <string>

inline BArr bytesOf(const std::string& text) {
    return BArr(text.begin(), text.end());
}

class LibraryWithPrinter {
public:
    LibraryWithPrinter() { EXPECT_EQ(library.PrinterCreator(&handle, "TEST"), platform::kPortOk); }
    ~LibraryWithPrinter() { library.PrinterDestroy(&handle); }

    int write(const BArr& bytes) {
        return library.WriteData(handle, bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }
    // One ReadData of up to size bytes; the bytes that came go to got.
    int read(int size, BArr& got) {
        got.assign(static_cast<std::size_t>(size), 0);
        std::int32_t count = -1;
        const int code = library.ReadData(handle, got.data(), size, &count);
        got.resize(static_cast<std::size_t>(std::max(count, 0)));
        return code;
    }

    // One ReadDataWithin of up to size bytes.
    int readWithin(int size, int waitMs, BArr& got) {
        got.assign(static_cast<std::size_t>(size), 0);
        std::int32_t count = -1;
        const int code = library.ReadDataWithin(handle, got.data(), size, 0, waitMs, &count);
        got.resize(static_cast<std::size_t>(std::max(count, 0)));
        return code;
    }

    platform::PortLibrary library;
    platform::PrinterHandle handle = nullptr;
};
