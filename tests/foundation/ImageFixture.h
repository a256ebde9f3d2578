#pragma once
// Shared by the image tests: a private folder, the error texts set to known
// values, the box hook, and ImageMagick's verdict on the files we write
// (MagickGray).
#include "Bmp1.h"
#include "Global.h"
#include "MagickReader.h"
#include "MessageBoxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

class ImageFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved_ = {gMSG_Title_Error, gE_IC, gE_ITW, gErr_FileNotExist};
        gMSG_Title_Error = "Error";
        gE_IC = "conversion failed";
        gE_ITW = "image too wide";
        gErr_FileNotExist = "file missing";
    }
    void TearDown() override {
        gMSG_Title_Error = saved_[0];
        gE_IC = saved_[1];
        gE_ITW = saved_[2];
        gErr_FileNotExist = saved_[3];
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // The text of the one box shown since the last call, or "" when none.
    QString takeBoxText() {
        const auto shown = boxes.shown();
        if (shown.size() == seen_)
            return {};
        seen_ = shown.size();
        return shown.back().request.text;
    }

    QTemporaryDir dir;
    BoxTestHook boxes;

private:
    std::array<QString, 4> saved_;
    std::size_t seen_ = 0;
};

// A pattern that tells rows, columns and padding apart.
inline MonoImage checkerWithStripe(int width, int height) {
    MonoImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x + y) % 3 == 0 || x == width - 1)
                image.setBlack(x, y);
    return image;
}

inline QByteArray expectedGray(const MonoImage& image) {
    QByteArray gray;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            gray.append(image.black(x, y) ? '\0' : '\xff');
    return gray;
}
