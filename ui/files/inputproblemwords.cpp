// SPDX-License-Identifier: MIT
#include "inputproblemwords.h"

#include <numbertext.h>
#include <quoted.h>

namespace {

using Kind = InputProblem::Kind;

// "1 Zeile", "2 Zeilen".
QString counted(std::int64_t count, const QString &one, const QString &many)
{
    return QString::number(count) + u' ' + (count == 1 ? one : many);
}

QString numbers(std::int64_t count)
{
    return counted(count, QStringLiteral("Zahl"), QStringLiteral("Zahlen"));
}

QString found(InputProblem::Found value)
{
    switch (value) {
    case InputProblem::Found::Object:
        return QStringLiteral("ein Objekt");
    case InputProblem::Found::Array:
        return QStringLiteral("eine Liste");
    case InputProblem::Found::Other:
        break;
    }
    return QStringLiteral("etwas anderes");
}

QString problemWords(const InputProblem &p)
{
    // As the tool quotes it: control characters escaped, a long text shortened.
    const QString text = QString::fromStdString(p.text.size() > longestNumberText ? quotedStart(p.text, longestNumberText)
                                                                                  : quoted(p.text));
    const QString detail = QString::fromStdString(p.detail);
    switch (p.kind) {
    case Kind::CannotOpen:
        return QStringLiteral("%1 lässt sich nicht öffnen: %2").arg(QString::fromStdString(quoted(p.text)), detail);
    case Kind::CannotRead:
        return QStringLiteral("die Datei lässt sich nicht lesen: %1").arg(detail);
    case Kind::Empty:
        return QStringLiteral("leer: keine einzige Zahl");
    case Kind::NoRows:
        return QStringLiteral("leer: das JSON-Objekt hat kein „rows“");
    case Kind::TooShortForRows:
        return QStringLiteral("nicht quadratisch: Zeilen mit %1, aber die Datei ist zu kurz für %2 davon")
            .arg(numbers(p.count))
            .arg(p.count);
    case Kind::TooManyRows:
        return QStringLiteral("nicht quadratisch: Zeilen mit %1, aber mehr als %2")
            .arg(numbers(p.order), counted(p.order, QStringLiteral("Zeile"), QStringLiteral("Zeilen")));
    case Kind::TooFewRows:
        return QStringLiteral("nicht quadratisch: %1 mit je %2")
            .arg(counted(p.count, QStringLiteral("Zeile"), QStringLiteral("Zeilen")), numbers(p.order));
    case Kind::WrongRowLength:
        return QStringLiteral("eine Zeile mit %1, aber die erste hat %2").arg(numbers(p.count)).arg(p.order);
    case Kind::RowLongerThanFirst:
        return QStringLiteral("eine Zeile mit mehr als %1, aber die erste hat %2").arg(numbers(p.order)).arg(p.order);
    case Kind::RowTooLong:
        return QStringLiteral("eine Zeile mit mehr als %1: größere Quadrate werden nicht geprüft").arg(numbers(p.count));
    case Kind::EmptyLineInside:
        return QStringLiteral("eine leere Zeile mitten im Quadrat");
    case Kind::NotANumber:
        return QStringLiteral("%1 ist keine Zahl").arg(text);
    case Kind::NotAnInteger:
        return QStringLiteral("%1 ist keine ganze Zahl").arg(text);
    case Kind::NumberTooLong:
        return QStringLiteral("%1 ist zu lang für eine 64-Bit-Ganzzahl")
            .arg(QString::fromStdString(quotedStart(p.text, longestNumberText)));
    case Kind::OutOfRange:
        return QStringLiteral("%1 liegt außerhalb der 64-Bit-Ganzzahlen").arg(text);
    case Kind::NulInJson:
        return QStringLiteral("ein NUL-Byte (\\0) im JSON");
    case Kind::JsonStringTooLong:
        return QStringLiteral("eine JSON-Zeichenkette länger als %1: nicht Teil eines Quadrats")
            .arg(p.count % (1 << 20) == 0 ? QStringLiteral("%1 MiB").arg(p.count >> 20)
                                          : QStringLiteral("%1 Bytes").arg(p.count));
    case Kind::InvalidJson:
        return QStringLiteral("kein gültiges JSON"); // the parser's own reason is English only
    case Kind::JsonValueExpected:
        return QStringLiteral("eine JSON-Liste oder ein JSON-Objekt erwartet");
    case Kind::RowExpected:
        return QStringLiteral("eine Zeile im JSON erwartet, gefunden: %1").arg(found(p.found));
    case Kind::NumberExpected:
        return QStringLiteral("eine Zahl in der Zeile erwartet, gefunden: %1").arg(found(p.found));
    case Kind::EmptyRow:
        return QStringLiteral("eine leere Zeile");
    case Kind::RowsNotArray:
        return QStringLiteral("„rows“ ist keine Liste");
    case Kind::SecondRows:
        return QStringLiteral("ein zweites „rows“ im JSON-Objekt");
    case Kind::NestedTooDeep:
        break;
    }
    return QStringLiteral("das JSON ist tiefer als %1 Ebenen verschachtelt").arg(p.count);
}

} // namespace

QString inputProblemWords(const InputProblem &problem)
{
    QString place;
    if (problem.line > 0)
        place = problem.number > 0 ? QStringLiteral("Zeile %1, Zahl %2: ").arg(problem.line).arg(problem.number)
                                   : QStringLiteral("Zeile %1: ").arg(problem.line);
    return place + problemWords(problem);
}
