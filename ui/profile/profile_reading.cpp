#include "profile/profile_reading.h"

#include <QStringList>

#include "orvane/letter_systems.h"
#include "orvane/meanings.h"
#include "shared/engine_text.h"

namespace orvane::ui {

namespace {

QString Shown(const QString& text, qsizetype limit = NameShownLimit) {
    return text.size() <= limit ? text : text.left(limit) + u'\u2026';
}

// "2", "2 and 9", "2, 5 and 9"; "none" for no value.
QString ValueList(const std::vector<int>& values) {
    if (values.empty()) {
        return QStringLiteral("none");
    }
    QString text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            text += i + 1 == values.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        }
        text += QString::number(values[i]);
    }
    return text;
}

QString YRuleText(YRule y) {
    switch (y) {
        case YRule::Vowel:
            return QStringLiteral("Y a vowel");
        case YRule::Consonant:
            return QStringLiteral("Y a consonant");
        case YRule::Auto:
            break;
    }
    return QStringLiteral("Y by its neighbours");
}

// Why a name number is 0: no letter of its kind.
QString NoLettersNote(CoreNumber number) {
    switch (number) {
        case CoreNumber::SoulUrge:
            return QStringLiteral("The name has no vowels.");
        case CoreNumber::Personality:
            return QStringLiteral("The name has no consonants.");
        default:
            return QStringLiteral("The name has no letters.");
    }
}

ReadingNumber ReadNumber(const Profile& profile, const CoreNumberField& field,
                         const QString& bornError) {
    ReadingNumber row{field.number, FromEngine(field.caption), {}, {}, {}, {}, {}, {}, {}};
    const Chain* chain = ChainOf(profile, field);
    if (chain == nullptr) {
        row.note = bornError.isEmpty() ? QStringLiteral("Needs the birth date.") : bornError;
        return row;
    }
    row.value = QString::number(chain->back());
    row.working =
        Shown(FromEngine(Working(profile, field.number, WorkingWordLimit)), WorkingShownLimit);
    row.marks = FromEngine(Marks(*chain));
    if (const NumberMeaning* meaning = ValueMeaning(chain->back())) {
        row.meaningTitle = FromEngine(meaning->title);
        row.meaning = FromEngine(meaning->text);
    } else {
        row.note = NoLettersNote(field.number);
    }
    if (const auto debt = KarmicDebtIn(*chain)) {
        const NumberMeaning* meaning = KarmicDebtMeaning(*debt);
        row.debtMeaning =
            FromEngine(meaning->title) + QStringLiteral(": ") + FromEngine(meaning->text);
    }
    return row;
}

}  // namespace

Reading MakeReading(const ReadingRequest& request) {
    Reading reading;
    reading.born = request.born;
    reading.rules = request.rules;
    const QString name = request.name.trimmed();
    reading.hasName = !name.isEmpty();
    if (!reading.hasName) {
        return reading;
    }
    // The engine counts the letters A to Z; a character outside ASCII it counts as nothing and
    // lists among the ignored, whole.
    Profile profile;
    CalculateProfile(ForEngine(request.name), request.born, request.rules, profile);
    reading.name = Shown(name);
    reading.ignored = Shown(FromEngine(profile.words.ignored));
    reading.numbers.reserve(CoreNumberFields.size());
    for (const CoreNumberField& field : CoreNumberFields) {
        reading.numbers.push_back(ReadNumber(profile, field, request.bornError));
    }
    reading.chart = CalculateInclusionChart(profile.words, request.rules.system);
    reading.lessons = QStringLiteral("Karmic lessons: ") + ValueList(reading.chart.MissingValues());
    reading.passion =
        QStringLiteral("Hidden passion: ") + ValueList(reading.chart.MostFrequentValues());
    return reading;
}

QString DateText(const Date& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

QString RulesText(const NameRules& rules) {
    QStringList parts{FromEngine(LetterSystems[rules.system].caption), YRuleText(rules.y),
                      rules.keepMasters ? QStringLiteral("master numbers kept")
                                        : QStringLiteral("master numbers reduced"),
                      rules.reduceWords ? QStringLiteral("each word reduced first")
                                        : QStringLiteral("words added whole")};
    return parts.join(QStringLiteral(", "));
}

QString ReadingText(const Reading& reading) {
    if (!reading.hasName) {
        return NoNameText + u'\n';
    }
    QString text;
    text += QStringLiteral("Name: ") + reading.name + u'\n';
    if (!reading.ignored.isEmpty()) {
        text += QStringLiteral("Ignored: ") + reading.ignored + u'\n';
    }
    text += QStringLiteral("Born: ") +
            (reading.born ? DateText(*reading.born) : QStringLiteral("not given")) + u'\n';
    text += QStringLiteral("Rules: ") + RulesText(reading.rules) + u'\n';
    for (const ReadingNumber& row : reading.numbers) {
        text += u'\n' + row.caption + QStringLiteral(": ");
        if (row.value.isEmpty()) {
            text += row.note + u'\n';
            continue;
        }
        text += row.value;
        if (!row.marks.isEmpty()) {
            text += QStringLiteral(" (") + row.marks + u')';
        }
        text += u'\n' + QStringLiteral("  ") + row.working + u'\n';
        if (!row.meaning.isEmpty()) {
            text += QStringLiteral("  ") + row.meaningTitle + QStringLiteral(". ") + row.meaning +
                    u'\n';
        } else {
            text += QStringLiteral("  ") + row.note + u'\n';
        }
        if (!row.debtMeaning.isEmpty()) {
            text += QStringLiteral("  ") + row.debtMeaning + u'\n';
        }
    }
    text += QStringLiteral("\nInclusion chart (letters carrying each value):\n");
    for (int row = 0; row < 3; ++row) {
        text += QStringLiteral(" ");
        for (int column = 0; column < 3; ++column) {
            const int value = row * 3 + column + 1;
            text += QStringLiteral(" %1: %2").arg(value).arg(
                reading.chart.counts[static_cast<std::size_t>(value - 1)], 3);
        }
        text += u'\n';
    }
    text += reading.lessons + u'\n' + reading.passion + u'\n';
    return text;
}

}  // namespace orvane::ui
