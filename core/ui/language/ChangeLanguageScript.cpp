/*
 * Hands the language name set in the scene to the LanguageController when the ChangeLanguage
 * handler is called; the name is not checked here.
 */
#include "core/ui/language/ChangeLanguageScript.h"

#include "core/ui/LanguageController.h"
#include "engine/scene/Schema.h"

namespace fennow {

void ChangeLanguageScript::Describe(Schema<ChangeLanguageScript>& schema) {
    schema.Field("language", &ChangeLanguageScript::language);
    schema.Handler("ChangeLanguage", &ChangeLanguageScript::ChangeLanguage);
}

void ChangeLanguageScript::ChangeLanguage() {
    LanguageController::Instance->CheckLanguage(language);
}

} // namespace fennow
