/*
 * Answers accessibility clients that ask about a link window. LinkAccessibleObject obtains the
 * system's standard object for the client area, wraps it in a LinkAccessible and returns the
 * wrapper packed as a message result. Asked about the link itself, the wrapper gives its own name,
 * role and default action and adds to the standard state; other questions go to the standard
 * object. Reference counting governs its life: the creator's reference is dropped once the result
 * is packed, and the last release also lets go of the standard object.
 */
#include "win/link_accessible.h"

#include <oleacc.h>

#include <string>

#include "win/system_function.h"
#include "win/text.h"

namespace win {
namespace {

// A caller passes either the object itself (VT_I4 holding CHILDID_SELF, which is 0) or one of its
// children. Only the first gets a link's answers; any other variant type or number goes to the
// standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// The strings a screen reader is given, made by OLE Automation's allocator.
BSTR AllocatedString(std::wstring_view text) {
    // Looked up on the first call and kept for later ones. A failed lookup is kept too, so each
    // later call then returns null.
    static const auto allocate =
        SystemFunction<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    // The length is passed explicitly, so the view need not end in a null character. Null means
    // that the function was not found or the allocation failed, and the callers report both as
    // E_OUTOFMEMORY; an empty text still gives a valid, empty string.
    return allocate != nullptr ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
}

// The standard accessible object of the window, with the answers of a link.
class LinkAccessible : public IAccessible {
public:
    // Takes over the caller's reference to `standard` without an AddRef, and the destructor's
    // Release balances it. The caller must not release it as well.
    LinkAccessible(HWND link, IAccessible* standard) : link_(link), standard_(standard) {}
    virtual ~LinkAccessible() { standard_->Release(); }
    LinkAccessible(const LinkAccessible&) = delete;
    LinkAccessible& operator=(const LinkAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three. Other interfaces are refused rather than asked of the standard object, whose
        // pointer would lead back to that object and past the link's answers.
        if (id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            // The pointer handed out carries its own reference, which the receiver must release.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because `references_` no longer exists after the delete,
        // yet the new count must still be returned.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) {
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return standard_->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argument) override {
        return standard_->Invoke(member, id, locale, flags, parameters, result, exception,
                                 argument);
    }

    // IAccessible: a link's own answers.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) {
            return standard_->get_accName(child, name);
        }
        if (name == nullptr) {
            return E_POINTER;
        }
        // Read from the window at each call, so a changed label text is reported without any
        // update here. The string then belongs to the caller.
        const std::wstring text = WindowText(link_);
        *name = AllocatedString(text);
        return *name != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child)) {
            return standard_->get_accRole(child, role);
        }
        if (role == nullptr) {
            return E_POINTER;
        }
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_LINK;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        // The standard object answers first, so the states it reports are kept and the link's bits
        // are only added. On failure, for a child, or for a value that is not VT_I4, the answer
        // goes back untouched.
        const HRESULT result = standard_->get_accState(child, state);
        if (SUCCEEDED(result) && IsSelf(child) && state->vt == VT_I4) {
            state->lVal |= STATE_SYSTEM_LINKED | STATE_SYSTEM_FOCUSABLE;
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        if (!IsSelf(child)) {
            return standard_->get_accDefaultAction(child, action);
        }
        if (action == nullptr) {
            return E_POINTER;
        }
        *action = AllocatedString(L"Jump");  // what Windows calls a link's action
        return *action != nullptr ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!IsSelf(child)) {
            return standard_->accDoDefaultAction(child);
        }
        // Later, from the link's own thread, as a click is.
        PostMessageW(GetParent(link_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(link_), BN_CLICKED),
                     reinterpret_cast<LPARAM>(link_));
        return S_OK;
    }

    // IAccessible: the rest as the system's object answers it.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        return standard_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override {
        return standard_->get_accChild(child, dispatch);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Only a handle: this object neither creates nor destroys the window.
    HWND link_;
    IAccessible* standard_;
    // Starts at 1 for the creator, which LinkAccessibleObject gives up with its Release.
    LONG references_ = 1;
};

}  // namespace

LRESULT LinkAccessibleObject(HWND link, WPARAM wParam, LPARAM lParam) {
    // Only the low 32 bits are compared, because OBJID_CLIENT is negative (-4) and may arrive in a
    // 64-bit lParam either sign-extended or not: 0xFFFFFFFC and 0xFFFFFFFFFFFFFFFC both match.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) {
        return 0;
    }
    static const auto standardObject = SystemFunction<decltype(CreateStdAccessibleObject)>(
        L"oleacc.dll", "CreateStdAccessibleObject");
    static const auto resultFromObject =
        SystemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    IAccessible* standard = nullptr;
    // The order matters: both functions are checked before the first is called, and `standard` is
    // looked at only after that call succeeded. Returning 0 here leaves nothing to release.
    if (standardObject == nullptr || resultFromObject == nullptr ||
        FAILED(standardObject(link, OBJID_CLIENT, __uuidof(IAccessible),
                              reinterpret_cast<void**>(&standard))) ||
        standard == nullptr) {
        return 0;
    }
    auto* accessible = new LinkAccessible(link, standard);
    // wParam comes from the WM_GETOBJECT message and must be passed on unchanged, as it is used to
    // hand the object to the asking client. If packing fails, the Release below drops the count
    // from 1 to 0, which deletes the wrapper and releases the standard object.
    const LRESULT result = resultFromObject(__uuidof(IAccessible), wParam, accessible);
    accessible->Release();  // the result holds its own reference
    // A failure arrives as a negative HRESULT; turned into 0, it makes the link's window procedure
    // fall back to DefWindowProcW.
    return result > 0 ? result : 0;
}

}  // namespace win
