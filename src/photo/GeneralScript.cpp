#include "photo/GeneralScript.h"

#include "engine/Engine.h"
#include "engine/Log.h"

void GeneralScript::install(engine::Engine& engine) {
    engine.persistentScene().createObject("GeneralScript").addComponent<GeneralScript>();
}

void GeneralScript::awake() {
    engine::Published<GeneralScript>::publishIfFirst();
    services::ErrorReporter::publishIfFirst();
}

void GeneralScript::SendExceptionEmail(const std::string& exception, const std::string& function) {
    engine::log().write("GeneralScript: " + function + ": " + exception);
}
