#include "server/JoinPage.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

constexpr int kKeyDigits = 9;

struct Texts {
    const char* code;
    const char* title;
    const char* open;
    const char* key;
    const char* noKey;
    const char* install;
    const char* byHand;
};

// The page's texts in each of its languages; the first is the default.
const std::array<Texts, 9> kTexts{{
    {"en", "Join a Nevaro session", "Open the session in Nevaro",
     "Session ID:", "The link holds no session ID. Ask the organizer for the session's invitation.",
     "Nevaro is not installed yet? Install the Nevaro package for your system (on Debian or Ubuntu: sudo apt install "
     "./nevaro_*.deb), start Nevaro once, and open this page again.",
     "You can also start Nevaro, choose Join Session and enter the session ID."},
    {"de", "An einer Nevaro-Sitzung teilnehmen", "Sitzung in Nevaro öffnen",
     "Sitzungs-ID:", "Der Link enthält keine Sitzungs-ID. Bitten Sie den Organisator um die Einladung zur Sitzung.",
     "Nevaro ist noch nicht installiert? Installieren Sie das Nevaro-Paket für Ihr System (unter Debian oder Ubuntu: "
     "sudo apt install ./nevaro_*.deb), starten Sie Nevaro einmal und öffnen Sie diese Seite erneut.",
     "Sie können auch Nevaro starten, „Sitzung beitreten“ wählen und die Sitzungs-ID eingeben."},
    {"fr", "Rejoindre une session Nevaro", "Ouvrir la session dans Nevaro",
     "ID de session :", "Le lien ne contient pas d'ID de session. Demandez l'invitation à l'organisateur.",
     "Nevaro n'est pas encore installé ? Installez le paquet Nevaro pour votre système (sous Debian ou Ubuntu : sudo "
     "apt install ./nevaro_*.deb), lancez Nevaro une fois, puis rouvrez cette page.",
     "Vous pouvez aussi lancer Nevaro, choisir « Rejoindre la session » et saisir l'ID de session."},
    {"es", "Unirse a una sesión de Nevaro", "Abrir la sesión en Nevaro",
     "ID de sesión:", "El enlace no contiene ningún ID de sesión. Pida la invitación al organizador.",
     "¿Aún no tiene Nevaro instalado? Instale el paquete de Nevaro para su sistema (en Debian o Ubuntu: sudo apt "
     "install ./nevaro_*.deb), inicie Nevaro una vez y vuelva a abrir esta página.",
     "También puede iniciar Nevaro, elegir «Unirse a la sesión» e introducir el ID de sesión."},
    {"pl", "Dołącz do sesji Nevaro", "Otwórz sesję w Nevaro",
     "ID sesji:", "Link nie zawiera ID sesji. Poproś organizatora o zaproszenie.",
     "Nevaro nie jest jeszcze zainstalowany? Zainstaluj pakiet Nevaro dla swojego systemu (w Debianie lub Ubuntu: "
     "sudo apt install ./nevaro_*.deb), uruchom Nevaro raz i otwórz tę stronę ponownie.",
     "Możesz też uruchomić Nevaro, wybrać „Dołącz do sesji” i wpisać ID sesji."},
    {"ru", "Подключиться к сеансу Nevaro", "Открыть сеанс в Nevaro",
     "ID сеанса:", "В ссылке нет ID сеанса. Попросите у организатора приглашение.",
     "Nevaro ещё не установлен? Установите пакет Nevaro для вашей системы (в Debian или Ubuntu: sudo apt install "
     "./nevaro_*.deb), запустите Nevaro один раз и снова откройте эту страницу.",
     "Можно также запустить Nevaro, выбрать «Войти в сеанс» и ввести ID сеанса."},
    {"ja", "Nevaro セッションに参加", "Nevaro でセッションを開く",
     "セッション ID:", "このリンクにはセッション ID がありません。主催者に招待を依頼してください。",
     "Nevaro がまだインストールされていませんか？お使いのシステム用の Nevaro パッケージをインストールし（Debian "
     "または Ubuntu では sudo apt install ./nevaro_*.deb）、Nevaro "
     "を一度起動してから、このページをもう一度開いてください。",
     "Nevaro を起動し、「セッションに参加」を選んでセッション ID を入力することもできます。"},
    {"zh", "加入 Nevaro 会议", "在 Nevaro 中打开会议", "会议 ID：", "此链接不含会议 ID。请向组织者索取邀请。",
     "尚未安装 Nevaro？请安装适用于您系统的 Nevaro 软件包（在 Debian 或 Ubuntu 上：sudo apt install "
     "./nevaro_*.deb），启动一次 Nevaro，然后重新打开此页面。",
     "您也可以启动 Nevaro，选择“加入会议”并输入会议 ID。"},
    {"ar", "الانضمام إلى جلسة Nevaro", "فتح الجلسة في Nevaro",
     "معرّف الجلسة:", "لا يحتوي الرابط على معرّف جلسة. اطلب الدعوة من المنظِّم.",
     "لم تثبّت Nevaro بعد؟ ثبّت حزمة Nevaro لنظامك (على Debian أو Ubuntu: sudo apt install ./nevaro_*.deb)، ثم شغّل "
     "Nevaro مرة واحدة وافتح هذه الصفحة مجددًا.",
     "يمكنك أيضًا تشغيل Nevaro واختيار «الانضمام إلى الجلسة» وإدخال معرّف الجلسة."},
}};

const Texts* textsFor(const QString& code)
{
    const auto it = std::find_if(kTexts.begin(), kTexts.end(),
                                 [&code](const Texts& texts) { return code == QLatin1StringView(texts.code); });
    return it == kTexts.end() ? nullptr : &*it;
}

/// The language of a tag such as "de-AT" or "zh_CN": its first part, in lower case.
QString primaryTag(QByteArrayView tag)
{
    const QString text = QString::fromLatin1(tag).trimmed().toLower();
    const qsizetype end = text.indexOf(QRegularExpression(QStringLiteral("[-_]")));
    return end < 0 ? text : text.left(end);
}

QString html(const char* text)
{
    return QString::fromUtf8(text).toHtmlEscaped();
}

/// The install text with its command set as code, which the style keeps on one line, isolated left to right so that
/// a right-to-left page shows it as it is typed.
QString installText(const char* text)
{
    const QString command = QStringLiteral("sudo apt install ./nevaro_*.deb").toHtmlEscaped();
    return html(text).replace(command, QStringLiteral("<code dir=\"ltr\">%1</code>").arg(command));
}

} // namespace

namespace JoinPage {

bool serves(const QByteArray& path)
{
    return path == "/" || path.compare(kGuidePath, Qt::CaseInsensitive) == 0;
}

QString language(const WebRequest& request)
{
    const QString asked = primaryTag(request.queryValue("uilang"));
    if (textsFor(asked) != nullptr)
        return asked;
    // "de-AT,de;q=0.9,en;q=0.5": the highest weight wins, the earlier of equal ones.
    struct Choice {
        QString code;
        double weight;
    };
    QList<Choice> choices;
    for (const QByteArray& item : request.header("Accept-Language").split(',')) {
        const QList<QByteArray> parts = item.split(';');
        double weight = 1.0;
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QByteArray parameter = parts.at(i).trimmed();
            if (parameter.startsWith("q=")) {
                bool ok = false;
                weight = parameter.mid(2).toDouble(&ok);
                if (!ok)
                    weight = 0;
            }
        }
        const QString code = primaryTag(parts.value(0));
        if (weight > 0 && textsFor(code) != nullptr)
            choices.append({code, weight});
    }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const Choice& a, const Choice& b) { return a.weight > b.weight; });
    return choices.isEmpty() ? QString::fromLatin1(kTexts.front().code) : choices.front().code;
}

QString meetingKey(const WebRequest& request)
{
    QString key = QString::fromLatin1(request.queryValue("sid")).trimmed();
    key.remove(QLatin1Char('-'));
    const bool digits = std::all_of(key.begin(), key.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    return key.size() == kKeyDigits && digits ? key : QString();
}

WebAnswer answer(const WebRequest& request)
{
    const QString code = language(request);
    const Texts& texts = *textsFor(code);
    const QString key = meetingKey(request);
    const bool guide = request.path != "/";

    QString body;
    body +=
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\" dir=\"%2\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width\"><title>%3</title>"
                       "<style>body{font-family:sans-serif;max-width:40em;margin:2em auto;padding:0 1em;"
                       "line-height:1.5}a.open{display:inline-block;padding:.6em 1.2em;background:#2a6ebb;"
                       "color:#fff;border-radius:4px;text-decoration:none}code{white-space:nowrap}</style>"
                       "</head><body>\n<h1>%3</h1>\n")
            .arg(code, code == QLatin1String("ar") ? QStringLiteral("rtl") : QStringLiteral("ltr"), html(texts.title));
    if (!key.isEmpty()) {
        // Only the key goes into the link: the program asks for a password itself.
        const QString link = QStringLiteral("nevaro://session?sid=") + key;
        const QString shown = key.left(3) + QLatin1Char('-') + key.mid(3, 3) + QLatin1Char('-') + key.mid(6);
        body += QStringLiteral("<p><a class=\"open\" href=\"%1\">%2</a></p>\n<p>%3 <b>%4</b></p>\n")
                    .arg(link.toHtmlEscaped(), html(texts.open), html(texts.key), shown.toHtmlEscaped());
    } else if (!guide) {
        body += QStringLiteral("<p>%1</p>\n").arg(html(texts.noKey));
    }
    body +=
        QStringLiteral("<p>%1</p>\n<p>%2</p>\n</body></html>\n").arg(installText(texts.install), html(texts.byHand));

    WebAnswer page = WebAnswer::ok("text/html; charset=utf-8", body.toUtf8());
    page.headers.append({QByteArray("Content-Language"), code.toLatin1()});
    page.headers.append({QByteArray("Vary"), QByteArray("Accept-Language")});
    return page;
}

} // namespace JoinPage
