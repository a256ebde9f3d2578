#pragma once
// The two workers of a font download in the font manager. The sender sends
// the file as sum packets on the port the window opened for it, and then
// reads the list and the space again; the progress worker follows the packets
// sent. They share one FontTransfer with the window, touch no widget and show
// no box: all they have to say goes to the window as queued signals. Each
// transfer has its own object, so a cancelled transfer winding down and the
// next one never share a flag.
#include "FileHelpers.h"
#include "Global.h"
#include "PortSession.h"

#include <QString>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

class FontTransfer {
public:
    FontTransfer(const PortSession::Rule& portRule, bool ramMemory) : port(portRule), ram(ramMemory) {}

    // PackSize, PackCount, TotalBytes and PrinterFileName are set before the
    // workers start and only read afterwards; CancelFlag (window and sender)
    // and PacksSent (sender) change while they run.
    TDownloadState state;
    PacketFile file;  // the font, set before the workers start; the sender reads it
    PortSession port; // open; the sender's alone while it runs
    const bool ram;   // the memory whose space is read at the end

    // The window's cancel; the workers stop at their next turn.
    void cancel();
    // The sender's news: a packet counted, or its end.
    void setPacksSent(int sent);
    void senderEnded();
    // The progress worker's wait for news: false once the sender ended
    // without counting another packet since `seen`.
    bool waitForNews(int seen);

private:
    std::mutex mutex_;
    std::condition_variable news_;
    bool senderEnded_ = false;
};

class TDLThread : public QThread {
    Q_OBJECT
public:
    explicit TDLThread(std::shared_ptr<FontTransfer> transfer, QObject* parent = nullptr);

signals:
    // The transfer failed (SumPackTransfer::Failure, with the port's code
    // when its open or a write failed) and the port is closed.
    void transferFailed(int failure, int portResult);
    // Every packet was accepted; the list and the space as read afterwards
    // (an empty list when the printer named none; empty texts when the space
    // could not be read). The port is closed.
    void transferDone(const QString& fontList, const QString& usedSpace, const QString& freeSpace);

protected:
    void run() override;

private:
    void send(FontTransfer& transfer);
    void finish(FontTransfer& transfer);

    std::shared_ptr<FontTransfer> transfer_;
};

// Follows the sender's news rather than polling, so it costs nothing between
// packets and keeps no clock of its own.
class TDLInfoThread : public QThread {
    Q_OBJECT
public:
    explicit TDLInfoThread(std::shared_ptr<FontTransfer> transfer, QObject* parent = nullptr);

signals:
    // The bytes sent of the bar's maximum, and the kilobytes sent; only when they change.
    void progressed(int value, int maximum, int kbSent);

protected:
    void run() override;

private:
    void follow(FontTransfer& transfer);

    std::shared_ptr<FontTransfer> transfer_;
};
