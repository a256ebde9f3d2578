#pragma once
// The graphic manager of label printers running their ZPL command set: lists,
// prints and deletes the graphics in flash memory (device E:) and downloads a
// picture, scaled and converted to a 1-bit raster, as a ~DG command in
// hexadecimal. While the window is open the port dispatch uses the CPCL port
// library; the language it found is given back when the window closes.
#include "PortSession.h"
#include "StoredImageWindow.h"

#include <QByteArray>

#include <optional>

class QComboBox;
class QLabel;
class QTreeWidget;
class QWidget;

class TForm10 : public StoredImageWindow {
    Q_OBJECT
public:
    explicit TForm10(QWidget* parent = nullptr);
    ~TForm10() override;

    QWidget* container = nullptr;
    QLabel* lblFT_File = nullptr;
    QComboBox* cmbFileType = nullptr;
    QLabel* lblImageTimes = nullptr;
    QComboBox* cmbImageTimes = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* lblImage_File = nullptr;
    QTreeWidget* lvFonts = nullptr;

protected:
    void FormShow() override;
    void done(int result) override;

private:
    void btnDLFileClick();
    // The one handler of the four list buttons, told apart by the sender.
    void MouseClick(QPushButton* sender);
    void timSendTimer();

    // Reads the command set and the memory figures; closes the port on every path.
    void readModeAndSpace();
    void readMode();
    // Asks the printer for its graphics; an empty answer leaves the list as it is.
    void listGraphics();
    bool isZpl() const { return mode_ == QLatin1String("zpl"); }
    // The bytes of a listed graphic's name as they go back; false after a
    // message when they cannot.
    bool nameBytes(const QString& name, QByteArray& bytes) const;
    bool isListed(const QByteArray& name) const;
    bool startDownload();
    void endDownload();
    void restoreProtocol();

    QString mode_;
    std::optional<int> savedProtocol_;
    QByteArray storedName_;
    // The port, held from the start of a download to its end.
    std::optional<PortSession> download_;
};
