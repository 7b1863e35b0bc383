#pragma once

#include "whiteboard/TextSettings.h"

#include <QWidget>

class QCustomComboBox;
class QCustomTextEdit;
class QListWidgetItem;
class QPushButton;
class QTextCharFormat;
class TextLayer;

/// The dialog in which a viewer who may draw types a text. OK renders it into a transparent pixmap that the drawing
/// layer lets the viewer place and then sends; Cancel drops it and hides the layer.
///
/// The viewer's layer creates it on the first use of the text tool and keeps it; the layer connects its colour
/// signal to `onColorChanged`. GUI thread.
class ViewerTextEdit : public QWidget {
    Q_OBJECT

public:
    ViewerTextEdit(TextLayer& layer, QWidget* parent = nullptr);
    ~ViewerTextEdit() override;

    /// The default font at 14 points in the layer's colour, or its stand-in while the layer erases.
    void setDefaultTextProperties();
    void mergeFormat(const QTextCharFormat& format);
    void retranslate();

    void onBtnOkClicked();
    void onBtnCloseClicked();
    void onBtnBoldClicked();
    void onBtnItalicClicked();
    void onBtnUnderlineClicked();
    void onFontFamilyItemClicked(QListWidgetItem* item);
    void onFontSizeItemClicked(QListWidgetItem* item);
    void onTextChanged();
    void onColorChanged(const QColor& color);

    QCustomTextEdit* textEdit() const { return m_textEdit; }
    QCustomComboBox* familyList() const { return m_family; }
    QCustomComboBox* sizeList() const { return m_size; }
    QPushButton* boldButton() const { return m_bold; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }
    const TextSettings& settings() const { return m_settings; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QColor textColor(const QColor& color) const;
    QTextCharFormat currentFormat() const;

    TextLayer& m_layer;
    QCustomComboBox* m_family;
    QCustomComboBox* m_size;
    QPushButton* m_bold;
    QPushButton* m_italic;
    QPushButton* m_underline;
    QCustomTextEdit* m_textEdit;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    TextSettings m_settings = TextSettings::defaults();
};
