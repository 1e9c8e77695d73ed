#include "dating/FlirtBook.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"

void FlirtBook::Init() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&FlirtBook::CloseBook>(this));
    }
}

void FlirtBook::Reset() {}

void FlirtBook::Open() { GetGameObject().SetActive(true); }

void FlirtBook::CloseBook() {
    GetGameObject().SetActive(false);
    CheckPastille();
}

void FlirtBook::CheckPastille() {
    // nothing waits in the book until its girls can be levelled
    if (pastille) {
        pastille->SetActive(false);
    }
}
