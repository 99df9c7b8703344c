/*
 * Maps each stored option to its store key through one table of field descriptors, so loading and
 * saving walk the same list in the same order. A descriptor points either to a slot of the Collect
 * array or to a member of AnalysisSettings. Its kind picks the integer or the text accessor of
 * SettingsStore. LoadSettings falls back, field by field, to a default-constructed record, and
 * SaveSettings writes every listed field under the Options section.
 */
#include "engine/analysissettings.h"

namespace zumvo {

namespace {
using Kind = SettingField::Kind;
using S = AnalysisSettings;

// Collect options are stored as flags but live in the Collect array, so they carry a slot index
// and no member pointer.
constexpr SettingField collect(std::string_view key, int slot)
{
    return {key, Kind::Flag, slot, nullptr, nullptr};
}
constexpr SettingField flag(std::string_view key, int S::*member)
{
    return {key, Kind::Flag, -1, member, nullptr};
}
constexpr SettingField integer(std::string_view key, int S::*member)
{
    return {key, Kind::Integer, -1, member, nullptr};
}
constexpr SettingField text(std::string_view key, std::string S::*member)
{
    return {key, Kind::Text, -1, nullptr, member};
}

// Keys are the store's names, and a few differ from the slot name, such as DadAravs for the
// MetaDadarav slot and Heading for Header.
const std::array<SettingField, 46> kFields{{
    collect("BodyWords", Body),
    collect("TitleWords", Title),
    collect("DadAravs", MetaDadarav),
    collect("DescriptionWords", Description),
    collect("CommentWords", Comment),
    collect("LinkTextWords", LinkText),
    collect("AltWords", Alternate),
    collect("LinkWords", Link),
    collect("CustomWords", Custom),
    collect("Heading", Header),
    text("CustomStartString", &S::CustomStartString),
    text("CustomEndString", &S::CustomEndString),
    integer("MinWordLength", &S::MinWordLength),
    flag("CaseInsensitive", &S::CaseInsensitive),
    integer("ColumnShowAlso", &S::ColumnShowAlso),
    flag("ShowTotalCharacterCount", &S::ShowTotalCharacterCount),
    flag("ShowTotalWordCount", &S::ShowTotalWordCount),
    text("Dadarav", &S::Dadarav),
    integer("SearchMode", &S::SearchMode),
    flag("CheckMultipleDadarav", &S::CheckMultipleDadarav),
    flag("MinusJoin", &S::MinusJoin),
    flag("UnderscoreJoin", &S::UnderscoreJoin),
    flag("SlashJoin", &S::SlashJoin),
    flag("NoNumericWords", &S::NoNumericWords),
    flag("NoWordsWithEmbeddedNumbers", &S::NoWordsWithEmbeddedNumbers),
    flag("KillWordTerminalS", &S::KillWordTerminalS),
    flag("EnableToolTips", &S::EnableToolTips),
    integer("AutoSizeColumns", &S::AutoSizeColumns),
    flag("DisableSorting", &S::DisableSorting),
    flag("EnablePrintPreview", &S::EnablePrintPreview),
    text("OpenButtonRun", &S::OpenButtonRun),
    text("EditButtonRun", &S::EditButtonRun),
    text("EditTextButtonRun", &S::EditTextButtonRun),
    text("ProjectPath", &S::ProjectPath),
    text("PrintFontName", &S::PrintFontName),
    integer("PrintFontHeight", &S::PrintFontHeight),
    flag("EnablePrintFont", &S::EnablePrintFont),
    flag("LiveResults", &S::LiveResults),
    flag("DensityBars", &S::DensityBars),
    text("DefaultLanguage", &S::DefaultLanguage),
    flag("GroupWordForms", &S::GroupWordForms),
    flag("HideStopWords", &S::HideStopWords),
    integer("PhraseLength", &S::PhraseLength),
    integer("PhraseMinCount", &S::PhraseMinCount),
    flag("PhraseStopWordEdges", &S::PhraseStopWordEdges),
    text("MainWindowRect", &S::MainWindowRect),
}};

int &intField(AnalysisSettings &s, const SettingField &f)
{
    // A non-negative slot selects the Collect entry, otherwise the member pointer is used; for
    // example, the TitleWords entry reads Collect[3]. Returning a reference lets LoadSettings
    // assign through the same choice.
    return f.slot >= 0 ? s.Collect[static_cast<std::size_t>(f.slot)] : s.*(f.integer);
}
int intField(const AnalysisSettings &s, const SettingField &f)
{
    return f.slot >= 0 ? s.Collect[static_cast<std::size_t>(f.slot)] : s.*(f.integer);
}
} // namespace

const std::array<SettingField, 46> &settingFields()
{
    return kFields;
}

void LoadSettings(AnalysisSettings &settings, const SettingsStore &store)
{
    // Defaults come from a freshly constructed record, so a missing key gets the in-class value,
    // for example MinWordLength 2 or Collect[6] = 1.
    const AnalysisSettings defaults;
    for (const SettingField &f : kFields) {
        if (f.kind == Kind::Text) {
            const auto value = store.getText(kOptionsSection, f.key);
            settings.*(f.text) = value ? *value : defaults.*(f.text);
        } else {
            const auto value = store.getInt(kOptionsSection, f.key);
            intField(settings, f) = value ? *value : intField(defaults, f);
        }
    }
    // Both run-time dirty flags are raised after every load, whatever was read.
    settings.StatisticsDirty = 1;
    settings.CompareDirty = 1;
}

void SaveSettings(const AnalysisSettings &settings, SettingsStore &store)
{
    for (const SettingField &f : kFields) {
        // Text fields use setText; flag, integer and collect fields use setInt. Nothing is
        // removed, so keys that are no longer in the table stay in the store.
        if (f.kind == Kind::Text)
            store.setText(kOptionsSection, f.key, settings.*(f.text));
        else
            store.setInt(kOptionsSection, f.key, intField(settings, f));
    }
}

} // namespace zumvo
