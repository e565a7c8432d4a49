#pragma once

#include "engine/core/Context.h"
#include "module/forging/EquipLocation.h"
#include "wire/Records.h"

#include <span>

namespace jade {

/// The requests of refining, and the answers turned into the views' events. It hears the answers from the
/// first opening of the refining window to the end of the run.
class EquipBaptizeMsg : public Singleton<EquipBaptizeMsg> {
public:
    EquipBaptizeMsg();

    /// Makes sure that the answers are heard.
    static void load() { instance(); }

    /// One wash of the prepared piece with stone 1 or 2. False, with nothing sent, when the piece is no
    /// longer where it was prepared.
    static bool C_EquipBaptize(int kind);
    /// A wash that the server keeps by itself when one of the named attributes rises.
    static bool C_EquipSmartBaptize(int kind, const std::vector<std::string>& attrNames, bool autoBuy);
    /// Keeps what the server rolled last for the prepared piece.
    static bool C_SaveEquipBaptizeAttr();
    static void C_ResolveEquip(std::span<const EquipLocation> pieces);
    static void C_EquipShift(const EquipLocation& source, const EquipLocation& target);

private:
    void S_EquipBaptize(const int& state, const AttrBlock& attr);
    void S_SaveEquipBaptize(const int& state);
    void S_ResolveEquip(const int& state);
    void S_EquipShift(const int& state);
};

} // namespace jade
