#pragma once

#include <QIntValidator>

/// A TCP port field's validator: whole numbers from 1 to 65535. Qt's integer validator lets a number above its top
/// be typed as an unfinished entry, which would then be stored; this one refuses it at once. GUI thread.
class PortValidator : public QIntValidator {
public:
    static constexpr int kMinimum = 1;
    static constexpr int kMaximum = 65535;

    explicit PortValidator(QObject* parent = nullptr);

    State validate(QString& input, int& position) const override;
};
