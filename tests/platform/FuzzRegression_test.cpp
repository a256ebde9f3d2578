// Inputs the fuzz targets found, kept so that the faults stay fixed.
#include "IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::IniDocument;
using platform::IniReadString;
using platform::IniWriteString;

// A key line that starts like a comment or a section header does not read
// back as a key: such a write used to report success and lose the value
// (the "[" key even turned into a section of its own).
TEST(IniFuzzRegression, KeysThatWouldNotReadBackAreRefusedAndTheFileKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    const QByteArray original = "[Main]\r\nName=kept\r\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }
    const char* const keys[] = {"[", "[Other", "  [x", ";", ";note", " ;note"};
    for (const char* key : keys) {
        QString error;
        EXPECT_FALSE(IniWriteString(path, "Main", key, "v", &error)) << key;
        EXPECT_FALSE(error.isEmpty()) << key;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), original) << key;
    }
    // A mark inside the key or in the value is no problem.
    ASSERT_TRUE(IniWriteString(path, "Main", "a[b;c", "[;v"));
    EXPECT_EQ(IniReadString(path, "Main", "a[b;c"), "[;v");
    EXPECT_EQ(IniReadString(path, "Main", "Name"), "kept");
}

} // namespace
