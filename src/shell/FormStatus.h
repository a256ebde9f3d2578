#pragma once
// The printer status window: asks the selected printer for its state in the
// way its model family understands and lists one text per error condition,
// or the normal-state text. The port is opened and closed for every refresh.
#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);

    void InitLanguage();

    QLabel* lblPrinterStatus = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnClose = nullptr;

public slots:
    void btnRefreshClick();
    void btnCloseClick();

private:
    enum class StateRead { NotAsked, Read, Failed };
    // Asks the model's status form; Read puts the language keys of the state in keys.
    StateRead readStateKeys(QStringList& keys);
    void appendLine(const QString& text);
};
