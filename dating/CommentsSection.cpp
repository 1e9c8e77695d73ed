/*
 * Shows the public comments of one selfie, with the player's own comment in a row apart, and lets
 * the player write or edit it. InitMyComments fetches the player's comments for a girl, while Init
 * prepares the screen for a selfie and starts a routine that waits for that fetch. Then the own
 * row is built and the first public page requested; Update asks for further pages as the list
 * nears its end. Replies arrive later, so the callbacks check that the section still exists, and
 * those tied to a selfie that it is still the one shown.
 */
#include "dating/CommentsSection.hpp"

#include <charconv>
#include <string>

#include "dating/MenuProfil.hpp"
#include "dating/MessageBloc.hpp"
#include "dating/StudioRequests.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/LogExcerpt.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/ScrollPosition.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"

namespace {

int32_t LanguageId() {
    const Utilities* utilities = BrisqBehaviour::utilities();
    return utilities != nullptr && utilities->translation ? utilities->translation->GetLanguageId() : 0;
}

int32_t StoredLevel(int32_t girl) {
    const DataManager* data = BrisqBehaviour::dataManager();
    return data != nullptr ? data->GetInt(keys::GirlLevelKey(girl), 0) : 0;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) {
        button->GetGameObject().SetActive(shown);
    }
}

// A bare array from the server, read as the list it is.
engine::Result<ResponseCommentList> ParseList(const std::string& text) {
    // The parser fills a struct with named fields, so the array is wrapped first: [a,b] becomes
    // {"comments":[a,b]}.
    return engine::JsonUtility::FromJson<ResponseCommentList>("{\"comments\":" + text + "}");
}

// The author's avatar: a number the row can show, or the first avatar when it is not one.
int32_t AvatarIndex(const std::string& infos) {
    int32_t index = 0;
    const auto [end, error] = std::from_chars(infos.data(), infos.data() + infos.size(), index);
    // The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too
    // large for the type gives 0.
    if (infos.empty() || error != std::errc() || end != infos.data() + infos.size()) {
        engine::Log::Warning("CommentsSection: the avatar '{}' does not read, showing avatar 0",
                             engine::LogExcerpt(infos));
        return 0;
    }
    return index;
}

}  // namespace

// Loads the player's comments on all selfies of one girl. The stored entries carry a selfie and a
// language but no girl, so the list is emptied first and must hold one girl's comments at a time.
// For a new girl this has to run before Init, whose wait would otherwise find the flag still
// raised from the previous one.
void CommentsSection::InitMyComments(int32_t girlId) {
    if (!dating::IsProfilInit()) {
        return;
    }
    _myCommentReady = false;
    _myComments.clear();
    const engine::Ref<CommentsSection> self(this);
    dating::Post(
        "/get-my-comments",
        dating::StringBody({{"player_id", dating::PlayerId()},
                            {"girl_id", std::to_string(girlId)},
                            {"language_id", std::to_string(LanguageId())}}),
        [self](const std::string& text) {
            if (!self) {
                return;
            }
            const engine::Result<ResponseCommentList> reply = ParseList(text);
            if (!reply) {
                engine::Log::Warning("CommentsSection: unreadable own comments: {}", reply.Error());
            }
            // An unreadable reply skips the loop and leaves the list empty, yet the flag below is
            // still raised so the waiting routine can go on.
            for (size_t i = 0; reply && i < reply->comments.size(); ++i) {
                const ResponseComment& entry = reply->comments[i];
                // The author's name and avatar come from the local profile, since these comments
                // are the player's own.
                self->_myComments.push_back({dating::PlayerId(), dating::PlayerName(), entry.updated_at, entry.comment,
                                             dating::GetSpriteIndex(), entry.selfie_id, LanguageId(), entry.status});
            }
            self->_myCommentReady = true;
        },
        [self](const std::string& error) {
            engine::Log::Warning("CommentsSection: /get-my-comments failed: {}", error);
            if (self) {
                self->_myCommentReady = true;  // the list still loads, with no own comment to show
            }
        });
}

// Resets the screen for one selfie. The buttons stay hidden and the field locked until
// InitMyMessageBloc knows whether the player has already commented.
void CommentsSection::Init(int32_t girlId, int32_t selfieId) {
    _girlIndex = girlId;
    _selfieIndex = selfieId;
    const int32_t level = StoredLevel(girlId);
    ClearComments();
    if (_myMessageBloc) {
        _myMessageBloc->GetGameObject().SetActive(false);
    }
    SetShown(bSend, false);
    SetShown(bEdit, false);
    SetShown(bRejected, false);
    if (tField) {
        tField->interactable = false;
    }
    if (bSend) {
        // Init runs again for each selfie, so the handler is set, not added; added handlers would
        // pile up and send the text several times.
        bSend->onClick.Set(engine::Bind<&CommentsSection::SendMessage>(this));
    }
    if (tPlaceholder) {
        tPlaceholder->text = level >= LEVEL_TO_COMMENT ? "Add a comment..." : "GIRL LEVEL 6 REQUIRED";
    }
    if (tTitle) {
        const Utilities* utilities = BrisqBehaviour::utilities();
        if (utilities != nullptr && utilities->translation) {
            tTitle->text = utilities->translation->GetTranslation("PUBLIC COMMENTS", *tTitle, FontType::NORMAL);
        }
    }
    RefreshIcon();
    _received = 0;
    ASystem* owner = system();
    if (owner == nullptr) {
        return;
    }
    // A wait left from the selfie shown before would finish too and request the comments a second
    // time.
    if (_waitRoutine.IsValid()) {
        owner->StopRoutine(_waitRoutine);
    }
    // on the System object: the wait outlives the screen being hidden
    _waitRoutine = owner->StartRoutine(WaitForMyComments(engine::Ref<CommentsSection>(this)));
}

void CommentsSection::Display() {
    AMenu::Display();
    // Pages count from 0, and Update compares the received total with the end of this page.
    _currentPage = 0;
    _isLoading = false;
    if (engine::RectTransform* list = content ? content->GetGameObject().GetRectTransform() : nullptr) {
        list->anchoredPosition.y = 0.0f;  // a list dragged down for another selfie opens at its top again
    }
    if (!dating::IsConnected()) {
        CreateErrorComment();
    }
}

void CommentsSection::RequestComments() {
    if (!dating::IsProfilInit()) {
        return;
    }
    const engine::Ref<CommentsSection> self(this);
    // Kept by value to tell on arrival which selfie the page was requested for, as the members may
    // have changed by then.
    const int32_t girl = _girlIndex;
    const int32_t selfie = _selfieIndex;
    dating::Post(
        "/get-comments",
        dating::StringBody({{"player_id", dating::PlayerId()},
                            {"girl_id", std::to_string(girl)},
                            {"selfie_id", std::to_string(selfie)},
                            {"quantity", std::to_string(PAGE_SIZE)},
                            {"page", std::to_string(_currentPage)},
                            {"language_id", std::to_string(LanguageId())}}),
        [self, girl, selfie](const std::string& text) {
            if (!self) {
                return;
            }
            // Lowered before the checks below, so a stale or unreadable reply does not block later
            // pages.
            self->_isLoading = false;
            if (!self->IsShowing(girl, selfie)) {
                return;  // a page of the selfie shown before
            }
            const engine::Result<ResponseCommentList> reply = ParseList(text);
            if (!reply) {
                engine::Log::Warning("CommentsSection: unreadable comments page: {}", reply.Error());
                return;
            }
            const std::string player = dating::PlayerId();
            for (const ResponseComment& entry : reply->comments) {
                ++self->_received;  // the own comment counts too: the page was full when the server sent 20
                // The own comment has its own row, built by InitMyMessageBloc, and would otherwise
                // show twice.
                if (entry.player_id == player) {
                    continue;
                }
                MessageBloc* row = self->TakeRow();
                if (row == nullptr) {
                    continue;
                }
                row->Init(entry.player_name, entry.updated_at, entry.comment, AvatarIndex(entry.player_infos));
                self->_comments.emplace_back(row);
            }
        },
        [self](const std::string& error) {
            engine::Log::Warning("CommentsSection: /get-comments failed: {}", error);
            if (self) {
                self->_isLoading = false;
            }
        });
}

// Sends the field's text and changes the screen once the server has answered; a failed request
// leaves the text and buttons as they are. Text, selfie and language are captured at sending,
// because the player may edit, move on or switch language before the reply.
void CommentsSection::SendMessage() {
    const std::string text = tField ? tField->GetText() : std::string{};
    if (!dating::IsProfilInit() || text.empty()) {
        return;
    }
    const CommentRequest body{dating::PlayerId(), _girlIndex, _selfieIndex, LanguageId(), text};
    const engine::Ref<CommentsSection> self(this);
    const int32_t girl = _girlIndex;
    const int32_t selfie = _selfieIndex;
    const int32_t language = body.language_id;
    dating::Post(
        "/post-comment", engine::JsonUtility::ToJson(body),
        [self, girl, selfie, language, text](const std::string& reply) {
            engine::Log::Info("CommentsSection: /post-comment answered {}", engine::LogExcerpt(reply));
            if (!self || !self->IsShowing(girl, selfie)) {
                return;
            }
            if (self->tField) {
                self->tField->interactable = false;
            }
            SetShown(self->bEdit, true);
            // One comment is kept per selfie and language, so an edit overwrites the entry. The
            // date is left empty in both cases, as none is read from this reply.
            if (Comment* mine = self->FindMyComment()) {
                mine->comment = text;
                mine->date.clear();
            } else {
                self->_myComments.push_back({dating::PlayerId(), dating::PlayerName(), {}, text,
                                             dating::GetSpriteIndex(), selfie, language, 0});
            }
            self->InitMyMessageBloc();
        },
        [](const std::string& error) { engine::Log::Warning("CommentsSection: /post-comment failed: {}", error); });
}

void CommentsSection::EditMessage() {
    if (tField) {
        tField->interactable = true;
    }
    SetShown(bSend, true);
    SetShown(bEdit, false);
}

// Rebuilds the own row and sets the controls to match. Without a comment the send button shows and
// the field opens if the girl's level allows it; with one, the edit button shows and the field
// holds the text, locked until EditMessage. The pointer to the entry stays valid throughout
// because nothing here changes the list.
void CommentsSection::InitMyMessageBloc() {
    const int32_t level = StoredLevel(_girlIndex);
    const Comment* mine = FindMyComment();
    // The old row is released before a new one is taken, so the two never show together.
    if (_myMessageBloc) {
        _myMessageBloc->GetGameObject().SetActive(false);
    }
    if (mine != nullptr) {
        MessageBloc* row = TakeRow();
        if (row != nullptr) {
            row->Init(mine->userName, mine->date, mine->comment, dating::GetSpriteIndex());
        }
        _myMessageBloc = row;
    }
    SetShown(bSend, mine == nullptr);
    SetShown(bEdit, mine != nullptr);
    if (tField) {
        tField->interactable = mine == nullptr && level >= LEVEL_TO_COMMENT;
        tField->SetTextWithoutNotify(mine != nullptr ? mine->comment : std::string{});
    }
    const bool rejected = mine != nullptr && mine->status == -1;
    SetShown(bRejected, rejected);
    if (bRejected) {
        // This method runs again after each sent comment, and the handlers would add up.
        bRejected->onClick.Clear();
        if (rejected) {
            // The text is copied into the handler, since the list entry may be changed or gone by
            // the time of the click.
            bRejected->onClick.Add(engine::MakeHandler([self = engine::Ref<CommentsSection>(this), text = mine->comment] {
                if (self) {
                    self->ShowErrorPopup(text);
                }
            }));
        }
    }
}

void CommentsSection::ClearComments() {
    for (const engine::Ref<MessageBloc>& row : _comments) {
        // A row now serving as the connection error stays up until RemoveErrorComment takes it
        // down.
        if (row && row != _errorMessageBloc) {
            row->GetGameObject().SetActive(false);
        }
    }
    _comments.clear();
}

void CommentsSection::RefreshIcon() {
    if (iconUser && assetsManager() != nullptr) {
        iconUser->sprite = assetsManager()->GetSprite("USER_ICON_" + std::to_string(dating::GetSpriteIndex()));
    }
}

void CommentsSection::CreateErrorComment() {
    // Display and the "onInternetError" event can both ask for this row, and it must appear once.
    if (_errorMessageBloc) {
        return;
    }
    MessageBloc* row = TakeRow();
    if (row == nullptr) {
        return;
    }
    row->Init("NO INTERNET", "", "Check your connection and retry", -2);
    _errorMessageBloc = row;
}

void CommentsSection::RemoveErrorComment() {
    if (!_errorMessageBloc) {
        return;
    }
    engine::GameObject& row = _errorMessageBloc->GetGameObject();
    // Besides being hidden, the row leaves the list, and clearing the reference lets the next
    // failure create another.
    row.SetActive(false);
    row.SetParent(nullptr);
    _errorMessageBloc = {};
}

void CommentsSection::ShowErrorPopup(const std::string& comment) {
    engine::Log::Error("YOUR COMMENT HAS BEEN REJECTED: {}", comment);
}

// Attaches the handlers that do not depend on the selfie, so they are added once here and not in
// Init.
void CommentsSection::OnCreate() {
    if (bProfil && menuProfil) {
        bProfil->onClick.Add(engine::MakeHandler([profile = menuProfil] {
            if (profile) {
                profile->Display();
            }
        }));
    }
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&CommentsSection::Hide>(this));
    }
    if (bEdit) {
        bEdit->onClick.Add(engine::Bind<&CommentsSection::EditMessage>(this));
    }
    if (system() != nullptr && system()->eventManager) {
        EventManager& events = *system()->eventManager;
        events.SubscribeToEvent("onChangeIcon", engine::Bind<&CommentsSection::RefreshIcon>(this));
        events.SubscribeToEvent("onInternetError", engine::Bind<&CommentsSection::CreateErrorComment>(this));
        events.SubscribeToEvent("onInternetOkay", engine::Bind<&CommentsSection::RemoveErrorComment>(this));
    }
}

// Asks for the next page when the list is near its end and the pages so far came full. With 20 per
// page, page 0 needs 20 received comments and page 1 needs 40; a total of 35 on page 1 means the
// last page was short, and the requests stop. With a threshold of 0.1, loading starts at position
// 0.9.
void CommentsSection::Update() {
    if (_rowsChanged) {
        _rowsChanged = false;  // new rows stand where the layout has not put them yet: judge the end a frame later
        return;
    }
    const engine::RectTransform* list = content ? content->GetGameObject().GetRectTransform() : nullptr;
    if (_isLoading || !scrollRect || list == nullptr || _received < (_currentPage + 1) * PAGE_SIZE ||
        engine::ui::GetVerticalNormalizedPosition(*scrollRect, *list) < 1.0f - threshold) {
        return;
    }
    ++_currentPage;
    // Raised before the request, or the following frames would ask for more pages while this one
    // is on its way.
    _isLoading = true;
    RequestComments();
}

// Takes the section as a reference, because the routine runs on the System object and may outlive
// it. The condition also ends the wait when the section is gone.
engine::Routine CommentsSection::WaitForMyComments(engine::Ref<CommentsSection> self) {
    co_await engine::WaitUntil([self] { return !self || self->_myCommentReady; });
    if (!self) {
        co_return;
    }
    // The own row is taken from the pool before the public comments are even requested.
    self->InitMyMessageBloc();
    self->RequestComments();
}

// Gives a row from the pool under the content, or null when there is no pool, content or row, so
// callers must check. It also tells Update to wait a frame for the layout.
MessageBloc* CommentsSection::TakeRow() {
    AssetsManager* assets = assetsManager();
    engine::GameObject* object =
        assets != nullptr && content ? assets->GetPoolElement("UI", "MessageBloc", content.Get(), true) : nullptr;
    if (object == nullptr) {
        return nullptr;
    }
    // Resets whatever scale the pooled row comes back with.
    object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _rowsChanged = true;
    return object->GetComponent<MessageBloc>();
}

// Finds the player's comment for the shown selfie in the current language, so switching language
// can give another comment or none. The pointer leads into the vector and lasts until an entry is
// added or the list is cleared.
Comment* CommentsSection::FindMyComment() {
    const int32_t language = LanguageId();
    for (Comment& comment : _myComments) {
        if (comment.langId == language && comment.selfieId == _selfieIndex) {
            return &comment;
        }
    }
    return nullptr;
}
