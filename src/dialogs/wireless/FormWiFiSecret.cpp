/*
 * Sends TLS certificates and a server account to the printer from one dialog. Certificates come
 * either as a PKCS#12 bundle, which is split into three PEM texts, or as one PEM file per button,
 * and the combo box decides which of the two groups is on screen. Each sending handler checks its
 * input first, makes its own link with MakeLink, opens it and stops at the first failure. The
 * construction order matters, because the handlers need the controls and the first layout needs
 * the filled combo box.
 */
#include "FormWiFiSecret.h"

#include "AnsiText.h"
#include "CertificateLink.h"
#include "ConstLang.h"
#include "DialogControls.h"
#include "FileDialogs.h"
#include "FileHelpers.h"
#include "FormHelpers.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "Pkcs12Split.h"
#include "PortFailureText.h"
#include "SecretEdit.h"
#include "SelectedDevice.h"
#include "SettingsFiles.h"
#include "WirelessMessages.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int kFormWidth = 470;
constexpr int kFormHeight = 470;
constexpr int kGroupLeft = 10;
constexpr int kGroupTop = 54;
constexpr int kGroupWidth = 450;
constexpr int kGroupGap = 10;
constexpr int kCloseTop = 380;
constexpr int kEditLeft = 130;
constexpr int kRowHeight = 24;

// Parameter numbers that HttpSet passes to SendAccountText together with the zone. The password's
// number is also compared there to set passwordSent_.
constexpr std::uint16_t kKeyUserName = 160;
constexpr std::uint16_t kKeyPassword = 125;
constexpr std::uint16_t kKeyDomain = 161;

// Qt matches files by the patterns inside the parentheses; the text before them is only what the
// user sees.
const QString kPkcs12Filter = QStringLiteral("*.p12;*.pfx (*.p12 *.pfx)");
const QString kPemFilter = QStringLiteral("*.pem (*.pem)");

// A certificate, key or bundle file holds a few kilobytes: a larger file is
// no certificate (a file chosen by mistake) and is refused before it is read.
constexpr qint64 kMaxCertificateFileBytes = 64 * 1024;

// The file, read only when it is no larger than a certificate file can be;
// false with the reason in error.
bool ReadCertificateFile(const QString& path, BArr& bytes, QString& error) {
    // Exactly one of the two outputs is filled: bytes on success, error on failure. A caller has
    // to test the result before using either.
    const FileUpTo file = ReadFileUpTo(path, kMaxCertificateFileBytes);
    if (file.fault == FileUpTo::Fault::Unreadable) {
        error = file.error;
        return false;
    }
    if (file.fault == FileUpTo::Fault::TooLarge) {
        // The limit is shown in kilobytes: 64 * 1024 bytes divided by 1024 puts 64 in place of
        // {1}.
        error = LangText("certificateTooLarge")
                    .replace(QLatin1String("{0}"), QDir::toNativeSeparators(path))
                    .replace(QLatin1String("{1}"), QString::number(kMaxCertificateFileBytes / 1024));
        return false;
    }
    bytes.assign(file.bytes.begin(), file.bytes.end());
    return true;
}

// The control under its given name at its place.
template <typename Widget> Widget* Placed(Widget* widget, const char* name, const QRect& geometry) {
    // Hands back the same pointer with its type kept, so a control can be made, named, placed and
    // stored in its member in one expression. Ownership stays with the parent given to the
    // widget's constructor.
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel* RowLabel(QWidget* group, const char* name, int top) {
    return Placed(new QLabel(group), name, {10, top, 115, kRowHeight});
}

// kEditLeft counts from the form's edge, but a child is placed relative to its group, so the
// group's left is taken off: 130 - 10 = 120. The boxes then line up with the combo box at form
// position 130.
QLineEdit* RowEdit(QWidget* group, const char* name, int top, int width) {
    return Placed(new QLineEdit(group), name, {kEditLeft - kGroupLeft, top, width, kRowHeight});
}

QLineEdit* PathBox(QWidget* group, const char* name, int top, int width) {
    // A path gets there only through its choose button.
    QLineEdit* box = RowEdit(group, name, top, width);
    // Neither setting stops setText from code, which is how btnSelect1 and btnSelect2 fill the
    // box.
    box->setReadOnly(true);
    box->setEnabled(false);
    return box;
}

// MakeSecretEdit makes the check box and takes its name, so only the position is left to set, at
// the same left edge as the edit.
QCheckBox* ShowBox(QLineEdit* edit, const char* name, int top) {
    QCheckBox* box = MakeSecretEdit(edit, QString::fromLatin1(name));
    box->setGeometry(kEditLeft - kGroupLeft, top, 180, 20);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QRect& geometry,
                    const QString& text = QString()) {
    return Placed(new QPushButton(text, parent), name, geometry);
}

} // namespace

// CreateControls runs first because all later steps use its pointers. InitLanguage has to come
// before InitComponent, since it fills the combo box whose first entry InitComponent selects.
TForm20::TForm20(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TForm20"));
    CreateControls();
    ConnectHandlers();
    InitLanguage();
    InitComponent();
    ApplyFormFont(this);
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    setFixedSize(kFormWidth, kFormHeight);
}

TForm20::~TForm20() = default;

// ---- controls -----------------------------------------------------------------------

void TForm20::CreateControls() {
    lblDownloadType = Placed(new QLabel(this), "lblDownloadType", {16, 18, 110, kRowHeight});
    cmbDownloadType = Placed(new QComboBox(this), "cmbDownloadType", {kEditLeft, 16, 300, kRowHeight});
    CreateBatchGroup();
    CreatePemGroup();
    CreateAccountGroup();
    btnClose = Button(this, "btnClose", {kFormWidth - 130, kCloseTop, 110, 30});
}

// This group and the PEM group share the same top left corner; cmbDownloadTypeChange keeps just
// one of them visible.
void TForm20::CreateBatchGroup() {
    auto* group = GCertificateDownload =
        Placed(new QGroupBox(this), "GCertificateDownload", {kGroupLeft, kGroupTop, kGroupWidth, 140});
    lblCertificate = RowLabel(group, "lblCertificate", 26);
    txtlblCertificate = PathBox(group, "txtlblCertificate", 26, 260);
    btnSelcetCa = Button(group, "btnSelcetCa", {390, 26, 40, kRowHeight}, QStringLiteral("..."));
    lblcertPassword = RowLabel(group, "lblcertPassword", 60);
    txtcertPassword = RowEdit(group, "txtcertPassword", 60, 260);
    chkShowCertPassword = ShowBox(txtcertPassword, "chkShowCertPassword", 88);
    btnDownload = Button(group, "btnDownload", {310, 100, 120, 30});
}

void TForm20::CreatePemGroup() {
    auto* group = gDownloadPem =
        Placed(new QGroupBox(this), "gDownloadPem", {kGroupLeft, kGroupTop, kGroupWidth, 124});
    // Holds addresses of the member pointers, not the pointers themselves, because the widgets do
    // not exist yet when the table is built; the loop writes each new widget through them.
    struct Row {
        QLabel** label;
        const char* labelName;
        QLineEdit** path;
        const char* pathName;
        QPushButton** select;
        const char* selectName;
        QPushButton** send;
        const char* sendName;
    };
    const Row rows[] = {
        {&lblClientkey, "lblClientkey", &txtClientkey, "txtClientkey", &btnSelcetPem1, "btnSelcetPem1",
         &btnClientkey, "btnClientkey"},
        {&lblClientCert, "lblClientCert", &txtClientCert, "txtClientCert", &btnSelcetPem2, "btnSelcetPem2",
         &btnClientCert, "btnClientCert"},
        {&lblRootCA, "lblRootCA", &txtRootCA, "txtRootCA", &btnSelcetPem3, "btnSelcetPem3", &btnRootCA,
         "btnRootCA"},
    };
    // The rows land at 24, 56 and 88. The last one ends at 112, inside the group's height of 124,
    // so a further row would need a taller group.
    int top = 24;
    for (const Row& row : rows) {
        *row.label = RowLabel(group, row.labelName, top);
        *row.path = PathBox(group, row.pathName, top, 196);
        *row.select = Button(group, row.selectName, {322, top, 36, kRowHeight}, QStringLiteral("..."));
        *row.send = Button(group, row.sendName, {362, top, 80, kRowHeight});
        top += 32;
    }
}

// The top of 0 is only provisional: cmbDownloadTypeChange moves the group below whichever
// certificate group is shown. The account group itself stays visible for both types.
void TForm20::CreateAccountGroup() {
    auto* group = gDomainSet = Placed(new QGroupBox(this), "gDomainSet", {kGroupLeft, 0, kGroupWidth, 150});
    lblUsername = RowLabel(group, "lblUsername", 24);
    txtUsername = RowEdit(group, "txtUsername", 24, 260);
    lblPassword = RowLabel(group, "lblPassword", 56);
    txtPassword = RowEdit(group, "txtPassword", 56, 260);
    chkShowPassword = ShowBox(txtPassword, "chkShowPassword", 84);
    lblDomain = RowLabel(group, "lblDomain", 110);
    txtDomain = RowEdit(group, "txtDomain", 110, 200);
    btnSet = Button(group, "btnSet", {340, 108, 100, 28});
}

void TForm20::ConnectHandlers() {
    // The new index is dropped because cmbDownloadTypeChange reads it from the combo box, which
    // also lets InitComponent call it directly.
    connect(cmbDownloadType, &QComboBox::currentIndexChanged, this, [this] { cmbDownloadTypeChange(); });
    ConnectGuarded(btnSelcetCa, this, [this] { btnSelect1(); });
    // The button is captured by value, as the loop variable is gone by the time of a click;
    // btnSelect2 needs it to find the matching path box.
    for (QPushButton* select : {btnSelcetPem1, btnSelcetPem2, btnSelcetPem3})
        ConnectGuarded(select, this, [this, select] { btnSelect2(select); });
    ConnectGuarded(btnDownload, this, [this] { btnDownloadClick(); });
    for (QPushButton* send : {btnClientkey, btnClientCert, btnRootCA})
        ConnectGuarded(send, this, [this, send] { btnDownloadPem(send); });
    ConnectGuarded(btnSet, this, [this] { HttpSet(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void TForm20::InitLanguage() {
    setWindowTitle(LangText("lblCertificateDownload"));
    const QString batch = LangText("GCertificateDownload") + QStringLiteral("(.p12 or .pfx)");
    const QString single = LangText("gDownloadPem") + QStringLiteral("(.pem)");
    lblDownloadType->setText(LangText("lblDownloadType"));
    {
        // The handler is already connected, and clear() sets the index to -1, which
        // cmbDownloadTypeChange would take for the PEM type. Blocking the signals keeps the layout
        // from switching while the list is refilled.
        const QSignalBlocker quiet(cmbDownloadType);
        cmbDownloadType->clear();
        // The order is relied on elsewhere: index 0 is the bundle, index 1 the single PEM files.
        cmbDownloadType->addItems({batch, single});
    }
    GCertificateDownload->setTitle(batch);
    lblCertificate->setText(LangText("certificate"));
    lblcertPassword->setText(LangText("lblCertPassword"));
    const QString download = LangText("FormDownloadFont_btnDownload");
    btnDownload->setText(download);
    gDownloadPem->setTitle(single);
    lblClientkey->setText(LangText("lblClientkey"));
    lblClientCert->setText(LangText("lblClientCert"));
    lblRootCA->setText(LangText("lblRootCA"));
    for (QPushButton* send : {btnClientkey, btnClientCert, btnRootCA})
        send->setText(download);
    gDomainSet->setTitle(LangText("gServerSet"));
    lblUsername->setText(LangText("FormWifiSetting_lblSSID"));
    lblPassword->setText(LangText("FormWifiSetting_lblPWD"));
    lblDomain->setText(LangText("lblDomain"));
    btnSet->setText(LangText("Lang_Word_Set"));
    btnClose->setText(gClose);
    // Without the language object the text stays empty instead of a null pointer being followed.
    const QString showPassword = gConstLang ? gConstLang->Lang_ShowPwd : QString();
    chkShowCertPassword->setText(showPassword);
    chkShowPassword->setText(showPassword);
    // These texts are kept in members for the checks made at click time, in SplitPkcs12File and
    // CheckAccount.
    tipPassphraseEmpty_ = LangText("certificateTip1");
    tipNoKey_ = LangText("certificateTip3");
    tipUserEmpty_ = LangText("usernameEmptyTip");
    tipPasswordEmpty_ = LangText("passwordEmptyTip");
    tipDomainEmpty_ = LangText("domianEmptyTip");
}

void TForm20::InitComponent() {
    {
        const QSignalBlocker quiet(cmbDownloadType);
        cmbDownloadType->setCurrentIndex(0);
    }
    // Called by hand because the signal is blocked above, and because index 0 is normally selected
    // already once the list is filled, so no change would be reported. This call makes the first
    // layout.
    cmbDownloadTypeChange();
}

void TForm20::cmbDownloadTypeChange() {
    const bool batch = cmbDownloadType->currentIndex() == 0;
    QGroupBox* shown = batch ? GCertificateDownload : gDownloadPem;
    QGroupBox* hidden = batch ? gDownloadPem : GCertificateDownload;
    shown->move(shown->x(), kGroupTop);
    shown->setVisible(true);
    hidden->setVisible(false);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. For the bundle group
    // that gives 54 + 140 + 10 = 204, for the PEM group 54 + 124 + 10 = 188. With its height of
    // 150 the account group ends at 354 or 338, above the close button at 380.
    gDomainSet->move(kGroupLeft, shown->geometry().bottom() + 1 + kGroupGap);
    btnClose->move(btnClose->x(), kCloseTop);
}

// ---- choosing files -----------------------------------------------------------------

QString TForm20::ChooseFile(const QString& filter) {
    // An empty result stands for both a cancelled choice and a refused name. The callers then
    // leave the path box alone, so an earlier choice survives.
    const QString path = AskOpenFileName(this, QString(), filter);
    if (path.isEmpty())
        return {};
    // The name as the system code page carries it.
    const QString name = TextFromAnsi(AnsiFromText(QFileInfo(path).fileName()));
    // Only the file name is tested, not its folders. An empty answer means accepted, and the path
    // returned is the one chosen, not the converted name.
    const QString refusal = CheckAsciiFileName(name);
    if (!refusal.isEmpty()) {
        ShowErrorBox(refusal);
        return {};
    }
    return path;
}

void TForm20::btnSelect1() {
    const QString path = ChooseFile(kPkcs12Filter);
    if (!path.isEmpty())
        txtlblCertificate->setText(path);
}

void TForm20::btnSelect2(QPushButton* button) {
    const QString path = ChooseFile(kPemFilter);
    if (path.isEmpty())
        return;
    // The root CA box is the fallback for a button that is neither of the first two, so a newly
    // connected button needs its own case here.
    QLineEdit* box = button == btnSelcetPem1   ? txtClientkey
                     : button == btnSelcetPem2 ? txtClientCert
                                               : txtRootCA;
    box->setText(path);
}

// ---- sending --------------------------------------------------------------------------

std::unique_ptr<CertificateLink> TForm20::MakeLink() const {
    // The device's own link needs the flag and both pointers; if one is lacking, the dispatch link
    // is used. Either way the caller gets a link it owns and still has to open.
    if (sharedPort_ && gZorvVar && gZorvVar->Device)
        return MakeDeviceLink(*gZorvVar->Device);
    return MakeDispatchLink();
}

// Expects an open link and a command name that already carries its quotation marks. It shows the
// box for each failure itself, so callers only have to stop on false.
bool TForm20::SendCertificateFile(CertificateLink& link, const BArr& pem, const std::string& quotedCommand) {
    switch (SendPemText(link, quotedCommand, pem)) {
    case PemSendResult::Accepted:
        return true;
    case PemSendResult::CommandNotSent:
        ShowErrorBox(PortFailureText(PortStep::Send, link.lastWriteResult()));
        break;
    case PemSendResult::DataNotSent:
        // The suffix tells a failure while sending the text from a failure while sending the
        // command, as both take their wording from the last write result.
        ShowErrorBox(PortFailureText(PortStep::Send, link.lastWriteResult()) + QStringLiteral("[1]"));
        break;
    case PemSendResult::NotAccepted:
        ShowErrorBox(gErr_ReadData);
        break;
    }
    return false;
}

// Works in two stages: the bundle is split into key, certificate and CA files, then those are
// checked and their texts taken. An empty optional means the user has already seen the reason.
std::optional<SplitCertificates> TForm20::SplitPkcs12File(const QString& path, const QString& passphrase) {
    // A passphrase of blanks alone counts as empty, but one with blanks at its ends is passed on
    // unchanged, since they may belong to it.
    if (passphrase.trimmed().isEmpty()) {
        ShowErrorBox(tipPassphraseEmpty_);
        return std::nullopt;
    }
    const Pkcs12Splitter::Result result = Pkcs12Splitter().split(path, passphrase);
    switch (result.outcome) {
    case Pkcs12Splitter::Outcome::Done:
        break;
    case Pkcs12Splitter::Outcome::ToolMissing:
        ShowErrorBox(LangText("certificateToolMissing"));
        return std::nullopt;
    case Pkcs12Splitter::Outcome::FileUnreadable:
        ShowErrorBox(result.detail);
        return std::nullopt;
    case Pkcs12Splitter::Outcome::WrongPassphrase:
        ShowErrorBox(LangText("certificatePassphraseWrong"));
        return std::nullopt;
    case Pkcs12Splitter::Outcome::ToolFailed:
        ShowErrorBox(LangText("certificateSplitFailed") + QStringLiteral("\n") + result.detail);
        return std::nullopt;
    }
    SplitCertificates split = CheckSplitCertificates(result.keyFile, result.certFile, result.caFile);
    switch (split.fault) {
    case SplitCertificates::Fault::None:
        return split;
    case SplitCertificates::Fault::NoKey:
        ShowErrorBox(tipNoKey_);
        break;
    case SplitCertificates::Fault::NoCa:
        ShowErrorBox(LangText("certificateNoRootCA"));
        break;
    case SplitCertificates::Fault::BlockMissing:
        // Nothing was sent: the split gave no block of the kind the printer takes.
        ShowErrorBox(LangText("certificateBlockMissing"));
        break;
    }
    return std::nullopt;
}

bool TForm20::SendSplitCertificates(const SplitCertificates& split) {
    const std::unique_ptr<CertificateLink> link = MakeLink();
    if (!link->open())
        return false;
    // The table points into split, so no text is copied. Sending stops at the first failure
    // without undoing anything: if the key fails, the client certificate has already gone out.
    const std::pair<const BArr*, const char*> sends[] = {
        {&split.clientCert, "\"wifi_client_cert\""},
        {&split.clientKey, "\"wifi_client_key\""},
        {&split.rootCa, "\"wifi_root_ca\""},
    };
    for (const auto& [pem, command] : sends)
        if (!SendCertificateFile(*link, *pem, command))
            return false;
    return true;
}

void TForm20::btnDownloadClick() {
    const QString path = txtlblCertificate->text();
    if (path.isEmpty())
        return;
    // Declared before the work so that it lasts through every return below. It names all five
    // buttons that start a transfer, not just the one clicked.
    const BusyScope busy(this, {btnDownload, btnClientkey, btnClientCert, btnRootCA, btnSet});
    // The bundle is checked as a single file is; openssl reads its own copy.
    BArr bundle;
    QString error;
    if (!ReadCertificateFile(path, bundle, error)) {
        ShowErrorBox(error);
        return;
    }
    // Every text is cut out and checked before the first byte goes to the printer.
    const std::optional<SplitCertificates> split = SplitPkcs12File(path, txtcertPassword->text());
    // Success is reported only after all three texts were accepted. An empty split needs no
    // message here.
    if (split && SendSplitCertificates(*split))
        ShowInfoBox(gDownloadSuccess);
}

void TForm20::btnDownloadPem(QPushButton* button) {
    struct Target {
        QPushButton* button;
        QLineEdit* path;
        const char* command;
    };
    // The command names have to match those in SendSplitCertificates, so that a single file and
    // the same part of a bundle reach the printer under one name.
    const Target targets[] = {
        {btnClientkey, txtClientkey, "\"wifi_client_key\""},
        {btnClientCert, txtClientCert, "\"wifi_client_cert\""},
        {btnRootCA, txtRootCA, "\"wifi_root_ca\""},
    };
    for (const Target& target : targets) {
        if (target.button != button)
            continue;
        if (target.path->text().isEmpty())
            return;
        const BusyScope busy(this, {btnDownload, btnClientkey, btnClientCert, btnRootCA, btnSet});
        // Read first: a do command whose text never follows would leave the
        // printer waiting for it.
        BArr file;
        QString error;
        if (!ReadCertificateFile(target.path->text(), file, error)) {
            ShowErrorBox(error);
            return;
        }
        const std::unique_ptr<CertificateLink> link = MakeLink();
        // The order of the two tests matters: nothing is sent over a link that did not open, and
        // the success box needs both.
        if (link->open() && SendCertificateFile(*link, file, target.command))
            ShowInfoBox(gDownloadSuccess);
        return;
    }
}

// ---- the server account -----------------------------------------------------------------

bool TForm20::CheckAccount() const {
    // Mode 2 requires a user name and a password, mode 1 only a domain, and other values require
    // nothing. A field that is not required is still sent by HttpSet when filled in.
    if (authMode_ == 2) {
        if (txtUsername->text().trimmed().isEmpty()) {
            ShowErrorBox(tipUserEmpty_);
            return false;
        }
        if (txtPassword->text().trimmed().isEmpty()) {
            ShowErrorBox(tipPasswordEmpty_);
            return false;
        }
    } else if (authMode_ == 1 && txtDomain->text().trimmed().isEmpty()) {
        ShowErrorBox(tipDomainEmpty_);
        return false;
    }
    return true;
}

void TForm20::HttpSet() {
    if (!CheckAccount())
        return;
    const BusyScope busy(this, {btnDownload, btnClientkey, btnClientCert, btnRootCA, btnSet});
    const std::unique_ptr<CertificateLink> link = MakeLink();
    if (!link->open())
        return;
    const std::uint8_t zone = DeviceParamZone();
    const std::pair<QLineEdit*, std::uint16_t> fields[] = {
        {txtUsername, kKeyUserName},
        {txtPassword, kKeyPassword},
        {txtDomain, kKeyDomain},
    };
    for (const auto& [box, key] : fields) {
        // Sent as typed; only the emptiness test trims.
        if (box->text().trimmed().isEmpty())
            continue;
        // The first failed field ends the run, and fields sent before it are not taken back. If
        // the domain fails, for example, the user name and password have already been sent.
        if (!SendAccountText(*link, zone, key, box->text())) {
            ShowErrorBox(PortFailureText(PortStep::Send, link->lastWriteResult()));
            return;
        }
        // Set as soon as the password has gone out, not at the end, so it stays true even when the
        // domain after it fails.
        if (key == kKeyPassword)
            passwordSent_ = true;
    }
    ShowInfoBox(gParaSet_OK);
}
