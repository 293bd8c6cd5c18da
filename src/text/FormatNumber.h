#pragma once

#include "core/Engine.h"

namespace outgrow {

/// Writes big amounts as a short value and a unit word ("1.23K"), and durations in two units ("01m30s"). The results
/// are rich text, with the unit words in a size of their own.
class FormatNumber {
public:
    /// The families of unit words: letters, English number names, and the myriads of Japanese and Chinese.
    enum class FORMAT_TYPE { Abstract, English, Japanese };

    struct NumberAndUnit {
        float significant = 0;
        /// Once the words run out they start over, followed by the number of the round.
        std::string unitName;
    };

    static inline FORMAT_TYPE currentType = FORMAT_TYPE::English;

    /// Chooses the family from the player's option and language.
    static void ApplyCurrentLanguage();
    static void ApplyFormatType(FORMAT_TYPE type) { currentType = type; }
    /// A three-line sample of the family, for the settings button.
    static std::string ButtonText(FORMAT_TYPE type);

    /// Anything below the first unit, negative or not finite is rounded to a whole number and gets no unit.
    static NumberAndUnit ConvertToNumberAndUnit(double num);
    static std::string GetConvertedStringWithUnit_FontSize(double num, int fontSize);
    static std::string NumberNamedText(double num);
    /// With the unit word sized to suit `label`.
    static std::string NumberNamedText(double num, const Label& label);

    /// Below a minute the second count is in hundredths. A negative duration, or one that is no number, reads as zero.
    static std::string GetUnitizedTimeText(float seconds, int fontSize);
    static std::string GetUnitizedTimeText(float seconds, const Label& label);

    /// The colour of a fund cube, which changes with every factor of 100.
    static Color GetColor(double num);
    /// The size of a fund cube, which grows from 1 to 3 within each factor of 100.
    static float GetCubeScaleMagnitudeFrom(double num);
};

} // namespace outgrow
