#pragma once
// Keeps a test away from the user's own settings: QStandardPaths in test
// mode and every QSettings file of the user scope in a temporary folder
// that lives until the test program ends. Call before any QSettings object
// is made (initTestCase, or main before the application).
namespace rdx::test {

void useTemporarySettings();

} // namespace rdx::test
