#include "TextField.h"

#include <QLineEdit>
#include <QValidator>

namespace {

class LimitedTextValidator : public QValidator {
public:
    LimitedTextValidator(QLineEdit* edit, int maxLength, bool (*allowed)(QChar))
        : QValidator(edit), maxLength_(maxLength), allowed_(allowed), current_(edit->text()) {
        // The text before a change, whoever made it: the edit already holds
        // the new text while it is validated.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { current_ = text; });
    }

    State validate(QString& input, int&) const override {
        if (allowed_ != nullptr)
            for (const QChar ch : input)
                if (!allowed_(ch))
                    return Invalid;
        if (input.size() <= maxLength_)
            return Acceptable;
        return input.size() < current_.size() ? Intermediate : Invalid;
    }

private:
    int maxLength_;
    bool (*allowed_)(QChar);
    QString current_;
};

} // namespace

void SetTextField(QLineEdit* edit, int maxLength, bool (*allowed)(QChar)) {
    edit->setValidator(new LimitedTextValidator(edit, maxLength, allowed));
}

bool IsDigitChar(QChar ch) {
    return ch >= u'0' && ch <= u'9';
}

bool IsHexChar(QChar ch) {
    return IsDigitChar(ch) || (ch >= u'A' && ch <= u'F') || (ch >= u'a' && ch <= u'f');
}

bool IsNameChar(QChar ch) {
    return ch.unicode() >= 33 && ch.unicode() <= 126;
}
