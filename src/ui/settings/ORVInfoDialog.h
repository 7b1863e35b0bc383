#pragma once

#include <QFrame>

#include <memory>

class QLabel;

/// The about box: a small pop-up without title bar, two centred lines, the product line and a link to the maker's
/// web site, which opens in the browser. It closes as soon as the user clicks outside it and can be shown again.
///
/// The owner makes it hidden, once, places it with `move` and shows it with `showNormal()`. Its texts are set when
/// it is made. GUI thread.
class ORVInfoDialog : public QFrame {
    Q_OBJECT

public:
    explicit ORVInfoDialog(QWidget* parent = nullptr);
    ~ORVInfoDialog() override;

    /// Fills the product name into the product line and the web site's address into the link.
    void retranslate();

private:
    struct Form;
    std::unique_ptr<Form> m_ui;
};
