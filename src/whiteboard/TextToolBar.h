#pragma once

#include "whiteboard/TextSettings.h"

#include <QWidget>

class QCustomComboBox;
class QListWidgetItem;
class QPushButton;

/// The presenter's floating font bar over an open text box: family, size, bold, italic and underline.
///
/// Installed as event filter on the box's editor, it shows itself again when the mouse leaves the editor. Owned by
/// the text box. GUI thread.
class TextToolBar : public QWidget {
    Q_OBJECT

public:
    TextToolBar(const TextSettings& settings, QWidget* parent);
    ~TextToolBar() override;

    /// Scales the form, laid out for 96 DPI, by the display's factors.
    void setupObjectsWithScaleFactorDPI();
    void retranslate();

    QCustomComboBox* familyList() const { return m_family; }
    QCustomComboBox* sizeList() const { return m_size; }
    QPushButton* boldButton() const { return m_bold; }
    QPushButton* italicButton() const { return m_italic; }
    QPushButton* underlineButton() const { return m_underline; }

    /// A size as the size list writes it: up to six significant digits.
    static QString sizeText(double pointSize);

signals:
    void bold(bool on);
    void italic(bool on);
    void underline(bool on);
    void fontFamilyChanged(const QString& family);
    void fontSizeChanged(const QString& size);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFontFamilyItemClicked(QListWidgetItem* item);
    void onFontSizeItemClicked(QListWidgetItem* item);

    QCustomComboBox* m_family;
    QCustomComboBox* m_size;
    QPushButton* m_bold;
    QPushButton* m_italic;
    QPushButton* m_underline;
    QString m_chosenFamily;
    QString m_chosenSize;
};
