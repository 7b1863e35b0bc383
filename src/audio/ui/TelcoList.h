#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

class XMLItem;

/// The telephone dial-in numbers of a telephone conference, one row per number, shared by the voice panels, the
/// scheduler and the waiting lounge.
///
/// The five lists are always equally long and aligned by index: row i is entry i of each. Rows keep the order of the
/// web service's answer; a country with several numbers has several rows, never merged. The answer read last replaces
/// whatever an earlier one delivered.
///
/// GUI thread only; `Instance()` is not safe against a first call from two threads. Country names are translated in
/// the context "QObject".
class TelcoList : public QObject {
public:
    TelcoList();
    ~TelcoList() override;

    /// The process-wide list, created on the first call and released at exit.
    static QSharedPointer<TelcoList> Instance();

    /// Empties the lists and clears `m_hasTelcoList`.
    void clearTelcoLists();
    /// Replaces the whole content by the "entry" elements found at any depth below `answer`. An entry needs
    /// non-empty "abb", "name" and "num" children (the last of each counts); others are skipped.
    void extractInfoFromXML(XMLItem& answer);
    /// (first - 'A') * 100 + (second - 'A') + 101 for a two-character code, else 0. Case-sensitive.
    static int computeCountryID(const QString& code);
    /// Appends the flag path and display name of the country; outside the country table, an empty path and
    /// `receivedName` unchanged.
    void appendTranslatableCountryNameAndFlag(int countryId, const QString& receivedName);
    /// Renames the rows in the current interface language; rows outside the country table keep their names.
    void rebuildCountryListDueToTranslations();

    /// True when the last read produced at least one row.
    bool m_hasTelcoList = false;
    /// Two-letter country codes, as received.
    QStringList m_countryCodes;
    /// Translated country names, or the received name for a code outside the country table.
    QStringList m_countryNames;
    /// Dial-in numbers, shown unchanged.
    QStringList m_dialInNumbers;
    /// Flag resource paths such as ":/images/flags/de.png"; empty outside the country table.
    QStringList m_flagIcons;
    /// Country names as the web service spells them.
    QStringList m_entryNames;

private:
    static QSharedPointer<TelcoList> singleton;
};
