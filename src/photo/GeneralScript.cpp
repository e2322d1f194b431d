#include "photo/GeneralScript.h"

#include "engine/Log.h"

void GeneralScript::awake() {
    if (!_instance) _instance = this;
}

void GeneralScript::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void GeneralScript::SendExceptionEmail(const std::string& exception, const std::string& function) {
    engine::log().write("GeneralScript: " + function + ": " + exception);
}
