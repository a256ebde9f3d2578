#include "TextField.h"

#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

class LimitedTextValidator : public QValidator {
public:
    LimitedTextValidator(QLineEdit* edit, int maxLength, bool (*allowed)(QChar))
        : QValidator(edit), edit_(edit), maxLength_(maxLength), allowed_(allowed), current_(edit->text()) {
        // The text before a change, whoever made it: the edit already holds
        // the new text while it is validated.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { current_ = text; });
    }

    State validate(QString& input, int&) const override {
        // A text given by code leaves the edit nothing to undo. It is taken
        // whole, never refused: a refused text would let the edit keep the
        // user's next change unchecked. Its signals may be blocked, so it is
        // noted here as the text the next change starts from.
        if (!edit_->isUndoAvailable()) {
            current_ = input;
            return fits(input) ? Acceptable : Intermediate;
        }
        if (!allFit(broughtIn(input)))
            return Invalid;
        if (input.size() > maxLength_ && input.size() >= current_.size())
            return Invalid;
        return fits(input) ? Acceptable : Intermediate;
    }

private:
    // The part of the input that is not in the text before the change: what
    // was typed or pasted.
    QStringView broughtIn(const QString& input) const {
        const qsizetype shorter = std::min(input.size(), current_.size());
        qsizetype head = 0;
        while (head < shorter && input[head] == current_[head])
            ++head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               input[input.size() - 1 - tail] == current_[current_.size() - 1 - tail])
            ++tail;
        return QStringView(input).mid(head, input.size() - head - tail);
    }
    bool allFit(QStringView text) const {
        return allowed_ == nullptr || std::all_of(text.begin(), text.end(), allowed_);
    }
    bool fits(const QString& text) const { return text.size() <= maxLength_ && allFit(text); }

    const QLineEdit* edit_;
    int maxLength_;
    bool (*allowed_)(QChar);
    mutable QString current_;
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
