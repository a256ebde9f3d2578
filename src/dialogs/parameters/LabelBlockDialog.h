#pragma once
// What the parameter-block dialogs of the label printers share, whose block
// goes through the CPCL or the TSPL library whatever language the printer
// speaks: they make that library's printer object and open the port
// themselves before the block is read (closing it again, so that the block
// reader opens a free port), and they show the simple-pairing option only as
// far as the model's pairing mode allows.
#include "BlockDialog.h"

class PortSession;

class LabelParaBlockDialog : public ParaBlockDialog {
public:
    void InitLanguage() override;

protected:
    explicit LabelParaBlockDialog(Frame frame);

    void prepareShow() override;
    // Makes the printer object and opens the port; a failure is reported and
    // the dialog stays open without a block.
    bool readyToRead() override;
    // Between making the printer object and opening the port.
    virtual void beforePortOpen() {}
    // With the port open, before it is closed again for the block read.
    virtual void whilePortOpen(PortSession& port) { Q_UNUSED(port); }

    // The simple-pairing check box (chkSimplePairing, byte 88 while pairing
    // may be set) with its hint txtSupport_SimplePairing; the note follows
    // the hint when given.
    BlockRow pairingRow(const QString& note = {}) const;
    // Whether the pairing byte is shown and written; the pairing mode of the
    // model decides unless the printer was asked.
    void setPairingAllowed(bool allowed);

private:
    bool modeAllowsPairing_ = false;
    bool pairingAllowed_ = false;
};

// "<text> (<note>)", or the text alone for an empty note.
QString WithNote(const QString& text, const QString& note);
