/*
 * Builds the translated lines of the shared drop-downs. Each list keeps its English texts in a
 * static array marked for extraction, and TranslatedLines translates them on each call, so the
 * lines follow the language loaded when a page asks for them.
 */
#include "choicetexts.h"

#include <QCoreApplication>
#include <iterator>

namespace qvchoices {

QStringList TranslatedLines(const char* context, const char* const* texts, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QCoreApplication::translate(context, texts[i]);
    return lines;
}

QStringList Priorities()
{
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("Choices", "Low"),
        QT_TRANSLATE_NOOP("Choices", "Normal"),
        QT_TRANSLATE_NOOP("Choices", "High"),
        QT_TRANSLATE_NOOP("Choices", "Master"),
    };
    // The array order is the stored value of each line, so reordering or inserting texts changes
    // what every later line stores.
    return TranslatedLines("Choices", kTexts, static_cast<int>(std::size(kTexts)));
}

QStringList SwitchTypes()
{
    static const char* const kTexts[] = {
        QT_TRANSLATE_NOOP("Choices", "Momentary NO"),          QT_TRANSLATE_NOOP("Choices", "Momentary NC"),
        QT_TRANSLATE_NOOP("Choices", "Toggle NO"),             QT_TRANSLATE_NOOP("Choices", "Toggle NC"),
        QT_TRANSLATE_NOOP("Choices", "Momentary NO/Temp Pri"), QT_TRANSLATE_NOOP("Choices", "Momentary NC/Temp Pri"),
    };
    return TranslatedLines("Choices", kTexts, static_cast<int>(std::size(kTexts)));
}

} // namespace qvchoices
