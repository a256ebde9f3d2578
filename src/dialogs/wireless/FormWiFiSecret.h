#pragma once
// The enterprise Wi-Fi certificate dialog: puts the client certificate, the
// client's private key and the root CA certificate on the printer, either
// split from one PKCS #12 file or from three .pem files, and stores the
// server account (user name, password, domain) as three printer keys.
//
// Standalone it opens and closes the port for each action; opened by another
// dialog that holds the device object's port (SharedPort), it works through
// that port. The properties are named in CertificateHandOver.h.
#include "Bytes.h"
#include "CertificateHandOver.h"
#include "PemBlock.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>

class CertificateLink;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TForm20 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int AuthMode READ authMode WRITE SetAuthMode)
    Q_PROPERTY(bool SharedPort READ sharedPort WRITE setSharedPort)
    Q_PROPERTY(bool EnterprisePasswordSent READ enterprisePasswordSent)

public:
    explicit TForm20(QWidget* parent = nullptr);
    ~TForm20() override;

    // 0 none, 1 EAP-TLS (domain required), 2 EAP-PEAP (user name and password
    // required); only the account set's checks use it.
    void SetAuthMode(int mode) { authMode_ = mode; }
    int authMode() const { return authMode_; }
    void setSharedPort(bool shared) { sharedPort_ = shared; }
    bool sharedPort() const { return sharedPort_; }
    bool enterprisePasswordSent() const { return passwordSent_; }

    // One PEM text after its do command on an open link; shows its own error
    // box and answers whether the printer accepted it.
    bool SendCertificateFile(CertificateLink& link, const BArr& pem, const std::string& quotedCommand);
    // The three texts of the chosen PKCS #12 file, every one checked; nothing
    // (after the box that says why) when any is missing.
    std::optional<SplitCertificates> SplitPkcs12File(const QString& path, const QString& passphrase);
    // Certificate, key, then CA, each only after the one before was accepted.
    bool SendSplitCertificates(const SplitCertificates& split);

    QLabel* lblDownloadType = nullptr;
    QComboBox* cmbDownloadType = nullptr;
    QGroupBox* GCertificateDownload = nullptr;
    QLabel* lblCertificate = nullptr;
    QLineEdit* txtlblCertificate = nullptr;
    QPushButton* btnSelcetCa = nullptr;
    QLabel* lblcertPassword = nullptr;
    QLineEdit* txtcertPassword = nullptr;
    QCheckBox* chkShowCertPassword = nullptr;
    QPushButton* btnDownload = nullptr;
    QGroupBox* gDownloadPem = nullptr;
    QLabel* lblClientkey = nullptr;
    QLineEdit* txtClientkey = nullptr;
    QPushButton* btnSelcetPem1 = nullptr;
    QPushButton* btnClientkey = nullptr;
    QLabel* lblClientCert = nullptr;
    QLineEdit* txtClientCert = nullptr;
    QPushButton* btnSelcetPem2 = nullptr;
    QPushButton* btnClientCert = nullptr;
    QLabel* lblRootCA = nullptr;
    QLineEdit* txtRootCA = nullptr;
    QPushButton* btnSelcetPem3 = nullptr;
    QPushButton* btnRootCA = nullptr;
    QGroupBox* gDomainSet = nullptr;
    QLabel* lblUsername = nullptr;
    QLineEdit* txtUsername = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkShowPassword = nullptr;
    QLabel* lblDomain = nullptr;
    QLineEdit* txtDomain = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void CreateControls();
    void CreateBatchGroup();
    void CreatePemGroup();
    void CreateAccountGroup();
    void ConnectHandlers();
    void InitLanguage();
    void InitComponent();
    void cmbDownloadTypeChange();
    void btnSelect1();
    void btnSelect2(QPushButton* button);
    void btnDownloadClick();
    void btnDownloadPem(QPushButton* button);
    void HttpSet();

    // The file the user picks, or an empty text after a refusal or cancel.
    QString ChooseFile(const QString& filter);
    std::unique_ptr<CertificateLink> MakeLink() const;
    bool CheckAccount() const;

    int authMode_ = 0;
    bool sharedPort_ = false;
    bool passwordSent_ = false;
    QString tipPassphraseEmpty_, tipNoKey_, tipUserEmpty_, tipPasswordEmpty_, tipDomainEmpty_;
};
