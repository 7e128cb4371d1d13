#pragma once

#include <QString>

// Interface languages by settings index, as the settings store them; English has no
// translation.
constexpr int kLanguageChinese = 0;
constexpr int kLanguageDanish = 1;
constexpr int kLanguageGerman = 2;
constexpr int kLanguageEnglish = 3;
constexpr int kLanguageFrench = 4;
constexpr int kLanguageDutch = 5;
constexpr int kLanguageItalian = 6;
constexpr int kLanguagePolish = 7;
constexpr int kLanguagePortuguese = 8;
constexpr int kLanguageJapanese = 9;
constexpr int kLanguageSpanish = 10;
constexpr int kLanguageVietnamese = 11;
constexpr int kLanguageCount = 12;

// The language index to start with, read from the settings store before any window exists.
int ReadLanguageSetting();
// Maps a language index stored by version "1.04.79" to today's index.
int RemapLegacyLanguage(int index);
// The translation resource of a language index; empty for English and unknown indexes.
QString TranslationResource(int index);
