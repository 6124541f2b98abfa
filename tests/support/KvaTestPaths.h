#pragma once
// Where the checkout and the build tree lie. The build fills these in one
// small generated file instead of on every suite's compile line, so a clone
// in another folder reuses the compiler cache. Suites use the macros
// KVA_SOURCE_DIR, KVA_FIXTURES_DIR, KVA_MEDIA_DIR, KVA_SP_MEDIA_DIR,
// KVA_TRANSLATIONS_DIR, KVA_ARTEFACT_DIR, KVA_CLIENT_DIR and KVA_CLIENT_EXE.

namespace kva_test_paths {

const char* SourceDir();
const char* FixturesDir();
// The media the media fixture makes, and the stream parser's own.
const char* MediaDir();
const char* StreamParserMediaDir();
const char* TranslationsDir();
// Screenshots and other files a suite keeps for people to look at: one folder
// a test program, named after it, under the build tree's "artefacts".
const char* ArtefactDir();
// The built KVAClient program and its folder.
const char* ClientDir();
const char* ClientExe();

}  // namespace kva_test_paths
