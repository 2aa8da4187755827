/*
 * Hands out table texts by number as strings the caller owns. GetMsg takes the column from the
 * device language, the getters named after a language fix it, and MsgOf reaches the registered
 * instance from code that holds none. An index without a text gives an empty string.
 */
#include "text/LanguageMgr.h"

#include "engine/runtime.h"
#include "text/TextTable.h"

void LanguageMgr::awake() { current.claim(*this, "not Single LanguageMgr"); }

std::string LanguageMgr::GetMsg(int iIndex) {
    return std::string(TextOf(TextLanguageOf(runtime().device().language()), iIndex));
}

std::string LanguageMgr::GetKorean(int iIndex) { return std::string(TextOf(TextLanguage::Korean, iIndex)); }

std::string LanguageMgr::GetJapan(int iIndex) { return std::string(TextOf(TextLanguage::Japanese, iIndex)); }

std::string LanguageMgr::GetEnglish(int iIndex) { return std::string(TextOf(TextLanguage::English, iIndex)); }

std::string LanguageMgr::GetMyLanguage() { return runtime().device().language(); }

std::string LanguageMgr::MsgOf(int iIndex) {
    auto* manager = current.get();
    return manager != nullptr ? manager->GetMsg(iIndex) : std::string();
}
