#pragma once
// The stored-image manager of mobile printers that speak ESC/POS or CPCL: it
// asks the printer for its command set when shown and then keeps to it. An
// ESC/POS printer stores 1-bit graphics under two-character key codes (GS ( L
// and GS 8 L); a CPCL printer stores PCX files by name. The window lists,
// prints and deletes what is stored, shows the free and used memory, and
// downloads a picture the user picks, converted to the printer's format.
#include "PortSession.h"
#include "StoredImageWindow.h"

#include <QByteArray>

#include <optional>
#include <vector>

class QTreeWidget;

class TForm29 : public StoredImageWindow {
    Q_OBJECT
public:
    explicit TForm29(QWidget* parent = nullptr);
    ~TForm29() override;

    QTreeWidget* itemList = nullptr;

protected:
    void FormShow() override;
    void done(int result) override;

private:
    void btnDLFileClick();
    void btnGetAllImageClick();
    void btnPrintImageClick();
    void btnDelCurImageClick();
    void btnDelAllImageClick();
    void timSendTimer();

    bool isEsc() const { return mode_ == QLatin1String("esc"); }
    bool isCpcl() const { return mode_ == QLatin1String("cpcl"); }
    // False, after a message, in a command set this window has no commands for.
    bool modeKnown() const;
    void readMode();
    void readSpace();
    void listStored();
    // The bytes of each selected or listed name the command can carry; false
    // after a message when one cannot go back to the printer.
    bool selectedName(QByteArray& name) const;
    bool listedNames(std::vector<QByteArray>& names) const;
    bool isListed(const QByteArray& name) const;

    void startDownload();
    // The file that goes to the printer: the converted bitmap, the bitmap of a
    // chosen PCX, or the PCX file; empty after the converter's message.
    QString fileToSend(const QString& chosen);
    bool spaceFor(const QString& file);
    void startRasterSend(const QString& bitmap);
    void storePcx(const QString& pcx);
    // Ends a download: port closed, progress hidden, idle button.
    void finishDownload();
    void reportStored(bool listed);

    QString mode_;
    QByteArray storedName_; // key code or file name of the running download
    std::optional<PortSession> port_;
};
