#pragma once

#include <QObject>
#include <QString>

namespace application::update {

/// Keeps the link handler's registration data. Registering the "nevaro" scheme is the desktop entry's work here, so
/// this only records what it is given; its signals are never emitted. GUI thread.
class URIUpdate : public QObject {
    Q_OBJECT

public:
    explicit URIUpdate(QObject* parent = nullptr);

    void checkURIUpdate(const QString& applicationName, const QString& applicationPath, const QString& serviceFolder,
                        const QString& scheme);

    const QString& applicationName() const { return m_applicationName; }
    const QString& applicationPath() const { return m_applicationPath; }
    const QString& serviceFolder() const { return m_serviceFolder; }
    const QString& scheme() const { return m_scheme; }

signals:
    void updateURI();
    void showInformationMessageBox(const QString& title, const QString& text);

public slots:
    void onUpdateURI() {}

private:
    QString m_applicationName;
    QString m_applicationPath;
    QString m_serviceFolder;
    QString m_scheme;
};

} // namespace application::update
