#pragma once
// The small modal window that shows a longer text the user can select and
// copy, with OK and Cancel buttons that both just close it.
#include <QDialog>

class QFrame;
class QPlainTextEdit;
class QPushButton;

class TfrmFormMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFormMsgBox(QWidget* parent = nullptr);

    void SetMessage(const QString& text);
    // Caption and button texts of the current language.
    void InitLanguage();

    QPlainTextEdit* mmoInfo = nullptr;
    QFrame* pnlB = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormResize();
    void btnOkClick();
    void btnCancelClick();
};
