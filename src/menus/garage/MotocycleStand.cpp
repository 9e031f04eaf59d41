/*
 * Swaps the display model on the stand and keeps the shown motorcycle's facts in step with it.
 * InstancePlayer does the central work: it turns a list position into a type, removes the old
 * model, reads the catalogue entry, has StandSkins build the new model and dresses it from
 * GamePrefs. The dressing methods work on the model in m_storedPlayerSkin, so they have to run
 * after it is set. SetDirty then compares the type with GamePrefs to pick the button, and Tick
 * turns whatever model is there.
 */
#include "menus/garage/MotocycleStand.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "menus/garage/DragRotation.h"
#include "menus/garage/GarageScene.h"
#include "progress/GamePrefs.h"
#include "rider/HelmetManager.h"
#include "rider/PlayerManager.h"

namespace zorbel {

namespace {

// `index` when it numbers an entry of a list of `count`, else 0, logged: saved numbers may come from an older
// catalogue or a damaged save, and must never reach past a list.
int WithinOrZero(int index, std::size_t count, const char* what) {
    // The sign is tested before the cast, because a negative int would become a huge size_t. With
    // an empty list even 0 ends up below, so a result of 0 does not prove that an entry exists.
    if (index >= 0 && static_cast<std::size_t>(index) < count) return index;
    Log::Error(Log::Cat("MotocycleStand: ", what, " ", index, " is not in the list; showing 0"));
    return 0;
}

} // namespace

int MotocycleStand::Count() const {
    const PlayerManager* m = manager.Get();
    return m ? static_cast<int>(m->motocycles.size()) : 0;
}

void MotocycleStand::Initialize() {
    // Comes before InstancePlayer, which reads ownership for m_isAvailable and for the main
    // button.
    GamePrefs::UnlockShip(PlayerMotocycle::Max);
    const PlayerManager* m = manager.Get();
    InstancePlayer(m ? m->GetIndex(static_cast<int32_t>(GamePrefs::SelectedShip())) : 0);
    // InstancePlayer dresses only a motorcycle with a price, so this puts the saved helmet on a
    // price 0 model as well.
    const int helmet = GamePrefs::GetCharacterSkinHelmet(GamePrefs::Character());
    if (helmet > 0)
        ChangeHelmet(helmet);
    else
        ClearHelmet();
}

void MotocycleStand::InstancePlayer(int index) {
    const PlayerManager* m = manager.Get();
    const int count = Count();
    if (!m || count == 0) {
        Log::Error("MotocycleStand: no motorcycles to show");
        return;
    }
    // A position past either end jumps to the other end rather than being taken modulo the count.
    // With 5 motorcycles, Next from 4 asks for 5 and gets 0, and Back from 0 asks for -1 and gets
    // 4.
    if (index >= count) index = 0;
    if (index < 0) index = count - 1;

    m_type = static_cast<PlayerMotocycle>(m->motocycles[static_cast<std::size_t>(index)].type);
    // The rider is read from the preferences on each call, which is why Refresh is enough after a
    // new rider is chosen.
    m_character = GamePrefs::Character();
    const GameObject* rider = m->GetPlayer(static_cast<int32_t>(m_character), static_cast<int32_t>(m_type));

    // The old model and the references into it go whether or not a new one can be made. A missing
    // rider template therefore leaves an empty stand, not the previous model beside the new
    // motorcycle's price and name.
    if (GameObject* old = m_storedPlayerSkin.Get()) Object::Destroy(old);
    m_storedPlayerSkin = nullptr;
    m_storePlayerTransform = nullptr;
    m_head = nullptr;
    m_helmet = nullptr;

    const GarageCatalogue::Motorcycle& entry =
        GarageScene::Catalogue().MotorcycleOf(static_cast<int32_t>(m_type));
    m_price = static_cast<std::uint32_t>(entry.price);
    m_skulls = entry.blockSkulls;
    m_logo = entry.logo;
    m_name = entry.name;

    StandSkins& skins = StandSkins::Current();
    if (rider) {
        if (GameObject* display =
                skins.CreateDisplay(*rider, static_cast<int32_t>(m_type), startPosition.Get())) {
            // Each new model starts at the same heading; the turn its predecessor had reached is
            // not carried over.
            display->transform()->SetLocalRotation(Quaternion::AngleAxis(rotation, Vector3::up));
            m_storedPlayerSkin = display;
            m_storePlayerTransform = display->transform();
            m_head = skins.Head(*display);
            m_figures = skins.Figures(*display, static_cast<int32_t>(m_type));
        }
    }
    // Without a model there is nothing for StandSkins to measure, so the catalogue supplies the
    // figures.
    if (!m_storedPlayerSkin) m_figures = entry.figures;

    m_isAvailable = GamePrefs::IsShipAvailable(m_type);
    m_current = index;
    m_isCommingSoon = m_price == 0;
    // Reset before dressing, since a price 0 motorcycle skips the block below and would otherwise
    // keep reporting the previous one's paint, outfit and helmet.
    m_shownPaint = m_shownOutfit = m_shownHelmet = 0;

    if (!m_isCommingSoon) {
        const int helmet = GamePrefs::GetCharacterSkinHelmet(m_character);
        if (helmet > 0) ChangeHelmet(helmet);
        ChangedMotocycleSkin(GamePrefs::GetMotocycleSkin(m_type));
        ChangeCharacterSkin(GamePrefs::GetCharacterSkin(m_character));
    }
    // The two events go out last, onDirty first, when the type, price, figures and clothing
    // already belong to the new motorcycle and listeners can read them.
    SetDirty();
    onStandChanged.Invoke();
}

void MotocycleStand::Tick(float deltaTime) {
    Transform* model = m_storePlayerTransform.Get();
    if (!model) return;
    const DragRotation* drag = dragRotation.Get();
    if (!drag || !drag->onDragEnable) {
        // Scaled by the frame time to keep the pace even: 60 degrees per second over a 0.02 second
        // frame is 1.2 degrees.
        model->Rotate(Vector3(0.0f, speed * deltaTime, 0.0f), Space::World);
    } else if (drag->angle != m_currentDragAngle) {
        // The drag's angle is the whole gesture's; the model turns by what it moved since the last frame.
        model->Rotate(Vector3(0.0f, drag->angle - m_currentDragAngle, 0.0f), Space::World);
    }
    // Recorded on idle frames too, so the first dragging frame turns by the change alone: from 10
    // to 16 gives 6 degrees, not 16. A finger held still gives no change and the model rests.
    m_currentDragAngle = drag ? drag->angle : 0.0f;
}

void MotocycleStand::SetDirty() {
    // Selection is tested before ownership, so the selected motorcycle gets Play without the
    // second question being asked.
    if (m_type == GamePrefs::SelectedShip())
        m_main = MainButton::Play;
    else if (GamePrefs::IsShipAvailable(m_type))
        m_main = MainButton::Select;
    else
        m_main = MainButton::Buy;
    onDirty.Invoke();
}

void MotocycleStand::ClearHelmet() {
    // A helmet can be a model of its own or a colour on the rider's helmet; both are undone here,
    // the colour by asking for number 0.
    if (GameObject* worn = m_helmet.Get()) Object::Destroy(worn);
    m_helmet = nullptr;
    m_shownHelmet = 0;
    if (GameObject* display = m_storedPlayerSkin.Get())
        StandSkins::Current().ShowHelmet(*display, static_cast<int32_t>(m_character), 0);
}

void MotocycleStand::ChangeHelmet(int number) {
    // Clearing first means that each early return below leaves the rider without the earlier
    // helmet.
    ClearHelmet();
    const HelmetManager* h = helmets.Get();
    // A missing helmet manager counts as an empty list, so any positive number is refused below
    // and h is not dereferenced while null.
    const std::size_t count = h ? h->helmets.size() : 0;
    if (number <= 0) return;
    if (static_cast<std::size_t>(number) > count) {
        Log::Error(Log::Cat("MotocycleStand: helmet ", number, " is not in the list; showing none"));
        return;
    }
    GameObject* display = m_storedPlayerSkin.Get();
    if (!display) return;
    m_shownHelmet = number;
    // Numbers start at 1 because 0 means no helmet: number 1 is entry 0, and with 8 helmets number
    // 8 is entry 7.
    const Helmet& helmet = h->helmets[static_cast<std::size_t>(number - 1)];
    for (const Ref<GameObject>& model : h->models) {
        // The first model whose object name equals the helmet's model name is used; null entries
        // are passed over.
        if (!model || model->name() != helmet.model) continue;
        Transform* head = m_head.Get() ? m_head.Get() : display->transform();
        GameObject* worn = GameObject::Instantiate(*model, head);
        worn->transform()->SetLocalPosition(Vector3::zero);
        worn->transform()->SetLocalRotation(Quaternion::AngleAxis(90.0f, Vector3::forward));
        m_helmet = worn;
        return;
    }
    // No model for this helmet yet: the rider's own helmet wears its colour.
    StandSkins::Current().ShowHelmet(*display, static_cast<int32_t>(m_character), number);
}

void MotocycleStand::ChangedMotocycleSkin(int index) {
    GameObject* display = m_storedPlayerSkin.Get();
    if (!display) return;
    // Keeps the corrected number, so ShownPaint can differ from the saved one, and the skins
    // receive an index within the list unless that list is empty.
    m_shownPaint = WithinOrZero(index, MotocycleSkins().size(), "paint");
    StandSkins::Current().ApplyMotocycleSkin(*display, static_cast<int32_t>(m_type), m_shownPaint);
}

void MotocycleStand::ChangeCharacterSkin(int index) {
    GameObject* display = m_storedPlayerSkin.Get();
    if (!display) return;
    m_shownOutfit = WithinOrZero(index, CharacterSkins().size(), "outfit");
    StandSkins::Current().ApplyCharacterSkin(*display, static_cast<int32_t>(m_character), m_shownOutfit);
}

StandSkins::Offers MotocycleStand::MotocycleSkins() const {
    const GameObject* display = m_storedPlayerSkin.Get();
    // With no model to ask, the catalogue's list for the type stands in, so the paints can still
    // be listed.
    if (!display) return GarageScene::Catalogue().MotorcycleOf(static_cast<int32_t>(m_type)).paints;
    return StandSkins::Current().MotocycleSkins(*display, static_cast<int32_t>(m_type));
}

StandSkins::Offers MotocycleStand::CharacterSkins() const {
    const GameObject* display = m_storedPlayerSkin.Get();
    if (!display) return GarageScene::Catalogue().CharacterOf(static_cast<int32_t>(m_character)).outfits;
    return StandSkins::Current().CharacterSkins(*display, static_cast<int32_t>(m_character));
}

} // namespace zorbel
