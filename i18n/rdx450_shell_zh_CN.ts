<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AccessLevel</name>
    <message>
        <source>operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>工程师</translation>
    </message>
    <message>
        <source>Superuser</source>
        <translation>超级用户</translation>
    </message>
</context>
<context>
    <name>FileDialog</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompt</name>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃修改</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>PasswordWrite</name>
    <message>
        <source>there is no such password</source>
        <translation>没有这个口令</translation>
    </message>
    <message>
        <source>the password could not be hashed</source>
        <translation>口令无法生成散列</translation>
    </message>
    <message>
        <source>the file exists but cannot be read, and its other passwords would be lost</source>
        <translation>文件存在但无法读取，其中的其他口令会丢失</translation>
    </message>
</context>
<context>
    <name>rdx::CompareController</name>
    <message>
        <source>Compare with file</source>
        <translation>与文件比较</translation>
    </message>
    <message>
        <source>Config Files (*.Tqv)</source>
        <translation>配置文件 (*.Tqv)</translation>
    </message>
</context>
<context>
    <name>rdx::ConfigManagerPage</name>
    <message>
        <source>Read from controller</source>
        <translation>读取配置</translation>
    </message>
    <message>
        <source>Write to controller</source>
        <translation>写入配置</translation>
    </message>
    <message>
        <source>Save to disk</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Load from disk</source>
        <translation>载入配置</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>退出程序</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Access level</source>
        <translation>访问级别</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>载入文件</translation>
    </message>
    <message>
        <source>Compare with file…</source>
        <translation>与文件比较…</translation>
    </message>
    <message>
        <source>(modified)</source>
        <translation>（已修改）</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>报告…</translation>
    </message>
</context>
<context>
    <name>rdx::FindModulesDialog</name>
    <message>
        <source>Find modules</source>
        <translation>查找模块</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Module type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Version / answer</source>
        <translation>版本 / 应答</translation>
    </message>
    <message>
        <source>Use this address</source>
        <translation>使用此地址</translation>
    </message>
    <message>
        <source>The module address of the supervision and the configuration transfers</source>
        <translation>远程监控与配置读写所用的模块地址</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Probing address %1 (%2 of %3)…</source>
        <translation>正在探测地址 %1（第 %2 个，共 %3 个）…</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Version not read</source>
        <translation>未读到版本</translation>
    </message>
    <message>
        <source>bad CRC</source>
        <translation>CRC 错误</translation>
    </message>
    <message>
        <source>answer longer than %1 bytes</source>
        <translation>应答超过 %1 字节</translation>
    </message>
    <message>
        <source>incomplete answer, %1 of %2 bytes</source>
        <translation>应答不完整，收到 %1 字节，应为 %2 字节</translation>
    </message>
    <message>
        <source>the answer names address %1</source>
        <translation>应答中的地址为 %1</translation>
    </message>
    <message>
        <source>not an RDX450</source>
        <translation>非 RDX450</translation>
    </message>
    <message>
        <source>Answered, not as an RDX450: %1</source>
        <translation>有应答，但不是 RDX450：%1</translation>
    </message>
    <message>
        <source>No module answered at %1 addresses.</source>
        <translation>在 %1 个地址中没有模块应答。</translation>
    </message>
    <message>
        <source>1 module found at %1 addresses.</source>
        <translation>在 %1 个地址中找到 1 个模块。</translation>
    </message>
    <message>
        <source>%1 modules found at %2 addresses.</source>
        <translation>在 %2 个地址中找到 %1 个模块。</translation>
    </message>
    <message>
        <source>The port could not be opened.</source>
        <translation>无法打开端口。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 Addresses that answered, not as an RDX450: %2.</source>
        <translation>%1有应答但不是 RDX450 的地址：%2 个。</translation>
    </message>
    <message>
        <source>Scan cancelled. %1</source>
        <translation>扫描已取消。%1</translation>
    </message>
    <message>
        <source>The scan stopped: the line failed at address %1. %2</source>
        <translation>扫描中止：在地址 %1 处线路故障。%2</translation>
    </message>
</context>
<context>
    <name>rdx::FrmAccess</name>
    <message>
        <source>Security Access</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Enter password:</source>
        <translation>输入口令：</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;EXIT</source>
        <translation>退出(&amp;E)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Password error! Please try again!</source>
        <translation>口令错误！ 请重试！</translation>
    </message>
</context>
<context>
    <name>rdx::FrmMain</name>
    <message>
        <source>Config Manager</source>
        <translation>配置管理</translation>
    </message>
    <message>
        <source>Edit Config</source>
        <translation>编辑配置</translation>
    </message>
    <message>
        <source>Remote supervision</source>
        <translation>远程监控</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警  告</translation>
    </message>
    <message>
        <source>Do you make sure to exit?</source>
        <translation>你确信退出吗？</translation>
    </message>
    <message>
        <source>The password file %1 could not be written: %2.</source>
        <translation>口令文件 %1 无法写入：%2。</translation>
    </message>
</context>
<context>
    <name>rdx::FrmPassword</name>
    <message>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Enter new password:</source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>Re-Enter new password:</source>
        <translation>再次输入新密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>New passwords error, Please try again!</source>
        <translation>新密码输入不一致, 请重新输入</translation>
    </message>
</context>
<context>
    <name>rdx::ReportController</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The module does not answer. Write the report without its readings?</source>
        <translation>模块没有应答。是否写不含读数的报告？</translation>
    </message>
</context>
<context>
    <name>rdx::SetupPage</name>
    <message>
        <source>Communications settings</source>
        <translation>通信设置</translation>
    </message>
    <message>
        <source>COM port</source>
        <translation>COM 端口</translation>
    </message>
    <message>
        <source>Baud rate :</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Data Bit :</source>
        <translation>数据位</translation>
    </message>
    <message>
        <source>Parity bit :</source>
        <translation>奇偶校验位</translation>
    </message>
    <message>
        <source>Stop bit :</source>
        <translation>停止位</translation>
    </message>
    <message>
        <source>No</source>
        <comment>parity</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Security settings</source>
        <translation>安全设置</translation>
    </message>
    <message>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Technician</source>
        <translation>技术员</translation>
    </message>
    <message>
        <source>Engineer</source>
        <translation>工程师</translation>
    </message>
    <message>
        <source>Traffic...</source>
        <translation>通讯监视...</translation>
    </message>
    <message>
        <source>Every transaction on the line (Ctrl+T)</source>
        <translation>线路上的每个事务 (Ctrl+T)</translation>
    </message>
    <message>
        <source>Find modules…</source>
        <translation>查找模块…</translation>
    </message>
    <message>
        <source>Probe every address of the line and list the modules that answer</source>
        <translation>探测线路上的每个地址，列出有应答的模块</translation>
    </message>
    <message>
        <source>A serial device server in raw TCP (transparent) mode: tcp://HOST:PORT</source>
        <translation>原始 TCP（透传）模式的串口服务器：tcp://主机:端口</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>网络地址</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>rdx::SupervisionPage</name>
    <message>
        <source>Mimic display</source>
        <translation>模拟显示屏</translation>
    </message>
    <message>
        <source>State display</source>
        <translation>状态显示</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件记录</translation>
    </message>
</context>
</TS>
