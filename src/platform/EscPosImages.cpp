/*
 * Builds the ESC/POS commands that store pictures in the printer's NV memory and print them, plus
 * alignment and text. Nothing is sent here: the builders return the bytes, and those that check
 * their input give nullopt for a value or picture out of range. The file-based builders get their
 * pictures through the installed MonoImageLoader, shared state behind gLoaderMutex, and pass them
 * to the builders that take a MonoImage.
 */
#include "EscPosImages.h"
#include "ProgramState.h"

#include "CodePage.h"
#include "SystemLocale.h"

#include <mutex>

namespace platform {

namespace {

constexpr int kMaxNvImages = 255;
constexpr int kMaxGraphicsWidth = 8192;
constexpr int kMaxGraphicsHeight = 2304;

std::mutex gLoaderMutex;
MonoImageLoader gLoader;

// The lowest byte goes first: 300 in 2 bytes gives 0x2C 0x01.
void putLittle(BArr& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The dot count must equal width times height, because the packing loops ask for each dot by x and
// y within those sizes.
bool usable(const MonoImage& image) {
    return image.width > 0 && image.height > 0 &&
           image.dots.size() ==
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

// Packs columns from left to right, each from top to bottom, the topmost of eight dots in the high
// bit. Both sizes are sent in units of 8 dots: a 12 by 20 picture gives wide 2 and high 3, so 16
// columns of 3 bytes, 48 in all.
bool appendColumnImage(BArr& out, const MonoImage& image) {
    const int wide = (image.width + 7) / 8;
    const int high = (image.height + 7) / 8;
    // The limits apply to the rounded-up size, as the padding is sent too.
    if (!usable(image) || wide * 8 > kMaxNvImageWidth || high * 8 > kMaxNvImageHeight)
        return false;
    putLittle(out, static_cast<std::uint32_t>(wide), 2);
    putLittle(out, static_cast<std::uint32_t>(high), 2);
    for (int x = 0; x < wide * 8; ++x) {
        for (int row = 0; row < high; ++row) {
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int y = row * 8 + bit;
                // Dots past the picture's edge are padding and stay white.
                if (x < image.width && y < image.height && image.black(x, y))
                    byte |= static_cast<std::uint8_t>(0x80 >> bit);
            }
            out.push_back(byte);
        }
    }
    return true;
}

// Two such codes name a stored graphic: BuildPrintNvGraphics must get the pair that
// BuildDefineNvGraphics was given.
bool keyCode(int value) {
    return value >= 32 && value <= 126;
}

const bool kStateResettable = RegisterStateReset(StateLayer::Platform, [] { SetMonoImageLoader({}); });

} // namespace

void SetMonoImageLoader(MonoImageLoader loader) {
    std::lock_guard lock(gLoaderMutex);
    gLoader = std::move(loader);
}

std::optional<MonoImage> LoadMonoImage(const QString& path) {
    MonoImageLoader loader;
    {
        // The loader is copied under the lock and called outside it, so a slow load blocks no
        // other thread and a loader that calls SetMonoImageLoader does not deadlock.
        std::lock_guard lock(gLoaderMutex);
        loader = gLoader;
    }
    if (!loader)
        return std::nullopt;
    auto image = loader(path);
    if (image && !usable(*image))
        return std::nullopt;
    return image;
}

std::optional<BArr> BuildDefineNvImages(const std::vector<MonoImage>& images) {
    if (images.empty() || images.size() > kMaxNvImages)
        return std::nullopt;
    // The count travels in one byte, hence the limit of 255. One unfit picture drops the whole
    // command, since the count would no longer match the data.
    BArr out{0x1C, 0x71, static_cast<std::uint8_t>(images.size())};
    for (const auto& image : images)
        if (!appendColumnImage(out, image))
            return std::nullopt;
    return out;
}

std::optional<BArr> BuildPrintNvImage(int number, int mode) {
    if (number < 1 || number > kMaxNvImages || mode < 0 || mode > 3)
        return std::nullopt;
    return BArr{0x1C, 0x70, static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(mode)};
}

std::optional<BArr> BuildDefineNvGraphics(const MonoImage& image, int kc1, int kc2) {
    if (!usable(image) || image.width > kMaxGraphicsWidth || image.height > kMaxGraphicsHeight ||
        !keyCode(kc1) || !keyCode(kc2))
        return std::nullopt;
    const int rowBytes = (image.width + 7) / 8;
    const std::uint32_t dataSize =
        static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(image.height);
    BArr out{0x1D, 0x38, 0x4C};
    // The 11 counts the bytes between this length and the dots: six parameters, two bytes each for
    // width and height, and the 49.
    putLittle(out, 11 + dataSize, 4);
    out.insert(out.end(), {48, 67, 48, static_cast<std::uint8_t>(kc1), static_cast<std::uint8_t>(kc2), 1});
    putLittle(out, static_cast<std::uint32_t>(image.width), 2);
    putLittle(out, static_cast<std::uint32_t>(image.height), 2);
    out.push_back(49);
    // Packs row by row, unlike appendColumnImage. A width of 12 gives 2 bytes a row, the last four
    // bits being 0.
    for (int y = 0; y < image.height; ++y)
        for (int column = 0; column < rowBytes; ++column) {
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = column * 8 + bit;
                if (x < image.width && image.black(x, y))
                    byte |= static_cast<std::uint8_t>(0x80 >> bit);
            }
            out.push_back(byte);
        }
    return out;
}

std::optional<BArr> BuildPrintNvGraphics(int kc1, int kc2, int scaleX, int scaleY) {
    if (!keyCode(kc1) || !keyCode(kc2) || scaleX < 1 || scaleX > 2 || scaleY < 1 || scaleY > 2)
        return std::nullopt;
    // The 6 and 0 are the length, low byte first, of the six bytes that follow.
    return BArr{0x1D,
                0x28,
                0x4C,
                6,
                0,
                48,
                69,
                static_cast<std::uint8_t>(kc1),
                static_cast<std::uint8_t>(kc2),
                static_cast<std::uint8_t>(scaleX),
                static_cast<std::uint8_t>(scaleY)};
}

std::optional<BArr> BuildSetAlign(int value) {
    const bool plain = value >= 0 && value <= 2;
    // ESC/POS takes the number or its digit character; the value goes out as given, so '1' is sent
    // as 0x31.
    const bool digit = value >= '0' && value <= '2';
    if (!plain && !digit)
        return std::nullopt;
    return BArr{0x1B, 0x61, static_cast<std::uint8_t>(value)};
}

BArr BuildPrintText(const QString& text) {
    // No line feed is added, and a character the code page lacks goes out as "?".
    const QByteArray ansi = EncodeCodePage(text, SystemAnsiCodePage());
    return BArr(ansi.begin(), ansi.end());
}

std::optional<BArr> BuildDefineNvImagesFromFiles(const QStringList& files, int count) {
    if (count < 1 || count > files.size())
        return std::nullopt;
    std::vector<MonoImage> images;
    // The order of the files sets the image numbers: files[0] is the one BuildPrintNvImage prints
    // as number 1.
    for (int i = 0; i < count; ++i) {
        auto image = LoadMonoImage(files[i]);
        if (!image)
            return std::nullopt;
        images.push_back(std::move(*image));
    }
    return BuildDefineNvImages(images);
}

std::optional<BArr> BuildDefineNvGraphicsFromFile(const QString& file, int kc1, int kc2) {
    const auto image = LoadMonoImage(file);
    return image ? BuildDefineNvGraphics(*image, kc1, kc2) : std::nullopt;
}

} // namespace platform
