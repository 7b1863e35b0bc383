#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

class QLabel;
class QPushButton;

/// Asks a viewer whether to open the link the presenter pushed. Only a web address (http, https, ftp) is ever
/// opened, and only on Yes or a click on the link; anything else, a local path among them, never opens. Deletes
/// itself when closed; several may be open at once. GUI thread.
class UrlPushOpenDialog : public QDialog {
    Q_OBJECT

public:
    explicit UrlPushOpenDialog(QWidget* parent = nullptr);

    void setUrl(const QString& url);
    const QString& url() const { return m_url; }
    /// The web address a pushed text stands for; invalid when it is no web address.
    static QUrl guessUrlFromString(const QString& text);
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    void updateUrlLabel();
    void openLink(const QString& text);

    QString m_url;
    QLabel* m_lblInfo;
    QLabel* m_lblLink;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
};
