#include "ui/settings/PortValidator.h"

PortValidator::PortValidator(QObject* parent)
    : QIntValidator(kMinimum, kMaximum, parent)
{
}

QValidator::State PortValidator::validate(QString& input, int& position) const
{
    const State state = QIntValidator::validate(input, position);
    if (state == Intermediate && !input.isEmpty()) {
        bool number = false;
        const int value = input.toInt(&number);
        if (number && value > top())
            return Invalid;
    }
    return state;
}
