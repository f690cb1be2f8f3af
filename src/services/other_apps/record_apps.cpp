/*
 * Holds the built-in list of apps that `OtherApps` falls back on.
 */
#include "services/other_apps/record_apps.h"

// The texts fill the fields of `RecordAppsData` in declaration order; all are strings, so a
// swapped pair would still compile. The icons are bare names, which the loader puts behind its URL
// prefix.
const std::vector<RecordAppsData> RecordApps::appsLocal = {
    {"org.example.owlletters", "Совиная азбука", "owl-letters",
     "Учим буквы вместе с мудрой совой и складываем первые слова.", "https://example.org/ios/owl-letters",
     "https://example.org/android/owl-letters"},
    {"org.example.hedgehogsums", "Ёжик считает", "hedgehog-sums",
     "Собираем яблоки на зиму и учимся считать до десяти.", "https://example.org/ios/hedgehog-sums",
     "https://example.org/android/hedgehog-sums"},
    {"org.example.beegarden", "Пчёлкин сад", "bee-garden", "Сажаем цветы, узнаём их имена и собираем мёд.",
     "https://example.org/ios/bee-garden", "https://example.org/android/bee-garden"},
};
